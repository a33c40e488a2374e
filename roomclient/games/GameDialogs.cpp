#include "roomclient/games/GameDialogs.h"

std::unique_ptr<CPureGameClientBase> MakeGameDialog(const net::GameFacts& game)
{
    // Each family's maker joins its case here as the family's dialogs are written.
    switch (game.family) {
    case net::GameFamily::HideAndGuess:
    case net::GameFamily::Find:
    case net::GameFamily::Duel:
        break;
    }
    return nullptr;
}
