#include "roomclient/games/GameDialogs.h"

#include "roomclient/games/GameClientDuiKang.h"

std::unique_ptr<CPureGameClientBase> MakeGameDialog(const net::GameFacts& game)
{
    // Each family's maker joins its case here as the family's dialogs are written.
    switch (game.family) {
    case net::GameFamily::HideAndGuess:
    case net::GameFamily::Find:
        break;
    case net::GameFamily::Duel:
        if (const games::DuelGame* duel = games::FindDuelGame(game.gameType))
            return std::make_unique<CGameClientDuiKang>(*duel);
        break;
    }
    return nullptr;
}
