#pragma once
// How the games of one family are played end to end: a choice made by clicks on the
// dialog's own controls, when a turn's result has come, what both players' dialogs
// must agree on, the lines each side reads of the other's choice, and how long the
// dialogs' timers run after a turn and after a bout.
#include "net/Games.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CPureGameClientBase;
struct DeskPlayer;

class FamilyPlay {
public:
    static const FamilyPlay& Of(net::GameFamily family);
    virtual ~FamilyPlay() = default;

    // The master's and the client's choice with which the master wins every turn.
    virtual std::pair<int, int> MasterWins(const net::GameFacts& game) const = 0;
    // Makes and sends `choice`: the card to play, or the position where the master
    // hides the target or the client looks for it. False when a control to click was
    // hidden or disabled.
    virtual bool Pick(const CPureGameClientBase& dialog, int choice) const = 0;
    // The result of turn `turn` shows in the player's dialog.
    virtual bool TurnShown(const DeskPlayer& player, int turn) const = 0;
    // Labels that read the same in both players' dialogs once a turn's result shows:
    // scores or turn marks (the bout's result labels come with another message).
    virtual std::vector<int> SharedLabels() const = 0;
    // Whether the dialog marks each turn's winner (o) and loser (x).
    virtual bool MarksTurns() const = 0;
    // What the master and the client read of each other's choice once the pause after
    // turn `turn`, won by the master with `picks`, has run; none for games that say
    // nothing of it.
    virtual std::optional<std::pair<QString, QString>> TurnLines(const net::GameFacts& game, std::pair<int, int> picks,
                                                                 int turn) const = 0;
    // The player's dialog closed bout `bout` with its line for a winner or a loser.
    virtual bool ClosedBout(const DeskPlayer& player, int bout, bool won) const = 0;
    // Clock time from a turn's result to the next turn, and from a bout's result to the
    // dialog's bout-over step.
    virtual uint32_t TurnPause() const = 0;
    virtual uint32_t BoutPause() const = 0;
};
