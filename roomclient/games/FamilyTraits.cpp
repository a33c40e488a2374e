/*
 * Maps each game family to its label table, plain-static text colour and timer periods. The duel
 * family takes the score labels, and the other families share the mark labels.
 */
#include "roomclient/games/FamilyTraits.h"

namespace games {
namespace {

using net::GameFamily;

// Colours shared by the label tables below, given as red, green and blue.
const QColor kCountdown{255, 0, 0};
const QColor kName{250, 250, 50};
const QColor kMark{255, 255, 255};
const QColor kResult{200, 50, 55};
const QColor kTurnScore{220, 255, 220};
const QColor kTotal{100, 250, 250};

// Hide-and-guess and find dialogs: names, turn marks "o"/"x", results, countdown.
const LabelStyle kMarkLabels[] = {
    {1029, kCountdown, "Fixedsys", 18, -1},
    {1017, kName, "Fixedsys", 18, -1}, {1018, kName, "Fixedsys", 18, -1},
    {1019, kMark, "Fixedsys", 36, -1}, {1026, kMark, "Fixedsys", 36, -1}, {1027, kMark, "Fixedsys", 36, -1},
    {1022, kMark, "Fixedsys", 36, -1}, {1023, kMark, "Fixedsys", 36, -1}, {1024, kMark, "Fixedsys", 36, -1},
    {1028, kResult, "黑体", 18, -1}, {1025, kResult, "黑体", 18, -1},
};

// Duel dialogs: five turn scores per side and the running totals in place of the marks.
const LabelStyle kScoreLabels[] = {
    {1029, kCountdown, "Fixedsys", 18, -1},
    {1017, kName, "Fixedsys", 18, -1}, {1018, kName, "Fixedsys", 18, -1},
    {1019, kTurnScore, "Fixedsys", 18, 0}, {1026, kTurnScore, "Fixedsys", 18, 0},
    {1027, kTurnScore, "Fixedsys", 18, 0}, {1030, kTurnScore, "Fixedsys", 18, 0},
    {1032, kTurnScore, "Fixedsys", 18, 0},
    {1022, kTurnScore, "Fixedsys", 18, 0}, {1023, kTurnScore, "Fixedsys", 18, 0},
    {1024, kTurnScore, "Fixedsys", 18, 0}, {1031, kTurnScore, "Fixedsys", 18, 0},
    {1033, kTurnScore, "Fixedsys", 18, 0},
    {1034, kTotal, "Fixedsys", 18, 0}, {1035, kTotal, "Fixedsys", 18, 0},
    {1028, kResult, "黑体", 18, -1}, {1025, kResult, "黑体", 18, -1},
};

} // namespace

// Only the duel family gets the score labels; hide-and-guess, find and any other value get the
// mark labels.
std::span<const LabelStyle> LabelStyles(GameFamily family)
{
    if (family == GameFamily::Duel)
        return kScoreLabels;
    return kMarkLabels;
}

QColor StaticTextColour(GameFamily family)
{
    // Find dialogs draw plain statics in yellow; every other family draws them in near white.
    return family == GameFamily::Find ? QColor(250, 250, 0) : QColor(250, 250, 250);
}

uint32_t TurnTimerPeriod(GameFamily family)
{
    // Find games tick timer 1 every 100 ms to step their reveal; the other families wait one 5 s
    // period.
    return family == GameFamily::Find ? 100 : 5000;
}

uint32_t BoutTimerPeriod(GameFamily family)
{
    // Hide-and-guess waits 6 s in one period, while find splits its bout-over step into 100 ms
    // ticks.
    switch (family) {
    case GameFamily::HideAndGuess:
        return 6000;
    case GameFamily::Find:
        // Counted 60 times by the find games' bout-over step.
        return 100;
    case GameFamily::Duel:
        break;
    }
    // Duel, and any value outside the three named families, falls through to 5500 ms.
    return 5500;
}

} // namespace games
