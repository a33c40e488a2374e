#pragma once
// The program's game dialogs, made so that each keeps a tally of the game messages it
// received: an end-to-end test sees when a bout begins and a turn is decided, whatever
// the game.
#include "roomclient/SmallDeskClient.h"
#include "roomclient/games/PureGameClientBase.h"

struct GameTally {
    int bouts = 0; // game messages 6 and 7
    int turns = 0; // 35
};

// The program's dialogs, each with its tally.
CSmallDeskClient::DialogMaker TalliedDialogMaker();
// The tally of a dialog made by that maker; null for any other.
const GameTally* TallyOf(const CPureGameClientBase* dialog);
