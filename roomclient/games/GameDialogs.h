#pragma once
// The one place that knows which dialog class plays which game: one maker per family,
// which picks its class by game type.
#include "net/Games.h"
#include "roomclient/games/PureGameClientBase.h"

#include <memory>

// The dialog object of `game`, not created yet; null while its family has no dialogs.
std::unique_ptr<CPureGameClientBase> MakeGameDialog(const net::GameFacts& game);
