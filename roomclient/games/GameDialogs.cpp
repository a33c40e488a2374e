/*
 * Builds the dialog object for a game. The family picks the class, and the game type picks the row
 * the dialog keeps.
 */
#include "roomclient/games/GameDialogs.h"

#include "roomclient/games/FindClient.h"
#include "roomclient/games/GameClientDuiKang.h"
#include "roomclient/games/HideGuessClient.h"

std::unique_ptr<CPureGameClientBase> MakeGameDialog(const net::GameFacts& game)
{
    switch (game.family) {
    case net::GameFamily::HideAndGuess:
        if (const games::HideGuessGame* row = games::FindHideGuessGame(game.gameType))
            return std::make_unique<CHideGuessClient>(*row);
        break;
    case net::GameFamily::Find:
        if (const games::FindGame* row = games::FindFindGame(game.gameType))
            return std::make_unique<CFindClient>(*row);
        break;
    case net::GameFamily::Duel:
        if (const games::DuelGame* duel = games::FindDuelGame(game.gameType))
            return std::make_unique<CGameClientDuiKang>(*duel);
        break;
    }
    // Any family without a case, and any type whose family table has no row, ends here. Callers
    // must check for null.
    return nullptr;
}
