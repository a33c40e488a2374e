/*
 * Implements FamilyPlay for the three game families and picks one per family. DuelPlay reads the
 * server's duel table for the winning cards and treats the score labels as the shared state.
 * PositionPlay holds what hide-and-guess and find have in common: fixed winning positions and
 * turn-mark labels. HidePlay and FindPlay click item and picture controls by numeric id, and build
 * the chat lines each side should read from the game's row. Of hands out function-local static
 * instances, so the references it returns stay valid for the rest of the program.
 */
#include "FamilyPlay.h"

#include "DeskPlayer.h"

#include "roomclient/games/FamilyTraits.h"
#include "roomclient/games/FindGames.h"
#include "roomclient/games/GameClientDuiKang.h"
#include "roomclient/games/HideGuessGames.h"
#include "server/DuelTable.h"
#include "server/FindRules.h"
#include "server/HideRules.h"

#include <array>

namespace {

using Dialog = CPureGameClientBase;

// The card duel: the server's outcome table decides each turn, both dialogs' scores must match,
// and a bout closes with a line in the system text.
class DuelPlay : public FamilyPlay {
public:
    std::pair<int, int> MasterWins(const net::GameFacts& game) const override
    {
        // Searches master card m, then client card c, in row-major order and returns the first
        // pair whose table entry is 1; for example, if only outcome[0][1] is 1, the result is {1,
        // 2}.
        const server::DuelTable& t = *server::DuelTable::Find(game.gameType);
        for (int m = 1; m <= game.choices; ++m)
            for (int c = 1; c <= game.choices; ++c)
                if (t.outcome[m - 1][c - 1] == 1)
                    return {m, c};
        // Value-initialised, so {0, 0} when no entry in the table is 1.
        return {};
    }
    bool Pick(const Dialog& dialog, int card) const override
    {
        // Card controls have consecutive ids, starting with IDC_MY_CARD for card 1, so card 3
        // clicks IDC_MY_CARD + 2.
        return ClickControl(dialog, CGameClientDuiKang::IDC_MY_CARD + card - 1);
    }
    // The turn's scores, which the next bout clears (its lines stay).
    bool TurnShown(const DeskPlayer& p, int turn) const override
    {
        // Turns count from 1, and at() throws std::out_of_range for a turn outside the score
        // array.
        return !p.Label(CGameClientDuiKang::kMasterScores.at(static_cast<size_t>(turn - 1))).isEmpty();
    }
    std::vector<int> SharedLabels() const override
    {
        std::vector<int> ids{CGameClientDuiKang::IDC_MASTER_TOTAL, CGameClientDuiKang::IDC_CLIENT_TOTAL};
        // The order is both totals, then every master score, then every client score.
        ids.insert(ids.end(), CGameClientDuiKang::kMasterScores.begin(), CGameClientDuiKang::kMasterScores.end());
        ids.insert(ids.end(), CGameClientDuiKang::kClientScores.begin(), CGameClientDuiKang::kClientScores.end());
        return ids;
    }
    bool MarksTurns() const override { return false; }
    std::optional<std::pair<QString, QString>> TurnLines(const net::GameFacts&, std::pair<int, int>, int) const override
    {
        return std::nullopt;
    }
    // "第[1]局:你得[..]分,对方得[..]分,你[赢]了"
    bool ClosedBout(const DeskPlayer& p, int bout, bool won) const override
    {
        // The bout number only has to appear somewhere in the line, but the win or loss phrase
        // must end it.
        const QString begin = QStringLiteral("第[%1]局:").arg(bout);
        const QString end = won ? QStringLiteral("你[赢]了") : QStringLiteral("你[输]了");
        // The system text is split at newlines, and a single line must hold both the bout tag and
        // the result.
        for (const QString& line : p.System().split(QLatin1Char('\n')))
            if (line.contains(begin) && line.endsWith(end))
                return true;
        return false;
    }
    // Each pause is one timer period, unlike FindPlay, which multiplies its periods by tick
    // counts.
    uint32_t TurnPause() const override { return games::TurnTimerPeriod(net::GameFamily::Duel); }
    uint32_t BoutPause() const override { return games::BoutTimerPeriod(net::GameFamily::Duel); }
};

// What hide-and-guess and find share: positions, turn marks and both role buttons.
class PositionPlay : public FamilyPlay {
public:
    // The client always looks at position 1 and the master always hides at position 2, so the
    // client misses and the master wins.
    std::pair<int, int> MasterWins(const net::GameFacts&) const override { return {2, 1}; }
    bool TurnShown(const DeskPlayer& p, int turn) const override
    {
        // Turn marks are indexed from turn 1, as in DuelPlay; at() throws for a turn out of range.
        return !p.Label(Dialog::kMasterMarks.at(static_cast<size_t>(turn - 1))).isEmpty();
    }
    std::vector<int> SharedLabels() const override
    {
        std::vector<int> ids(Dialog::kMasterMarks.begin(), Dialog::kMasterMarks.end());
        ids.insert(ids.end(), Dialog::kClientMarks.begin(), Dialog::kClientMarks.end());
        return ids;
    }
    bool MarksTurns() const override { return true; }
};

// Display numerals for positions 1 to 3, used by HidePlay::TurnLines.
const char* const kNumerals[] = {"一", "二", "三"};

class HidePlay : public PositionPlay {
public:
    // The master moves item 1 from position 1 to `position` by two clicks on the items;
    // the client selects a picture (田忌赛马) or an item. Each presses his button.
    bool Pick(const Dialog& dialog, int position) const override
    {
        // Only the client's branch uses the row, to choose between picture controls and item
        // controls.
        const games::HideGuessGame& row = *games::FindHideGuessGame(dialog.Game().gameType);
        // Item 1 already sits at position 1, so that position needs no move. Otherwise control
        // 1050 is clicked, then 1049 + position (position 3 clicks 1050, then 1052). Because &&
        // short-circuits, the button is pressed only if every click succeeded.
        if (dialog.IsMaster())
            return (position == 1 || (ClickControl(dialog, 1050) && ClickControl(dialog, 1049 + position))) &&
                   ClickControl(dialog, Dialog::IDC_MASTER_BUTTON);
        // Picture ids start at 1000 and item ids at 1050, so position 2 clicks 1001 or 1051.
        return ClickControl(dialog, (row.guessOnPictures ? 999 : 1049) + position) &&
               ClickControl(dialog, Dialog::IDC_CLIENT_BUTTON);
    }
    std::optional<std::pair<QString, QString>> TurnLines(const net::GameFacts& game, std::pair<int, int> picks,
                                                         int turn) const override
    {
        const games::HideGuessGame& row = *games::FindHideGuessGame(game.gameType);
        // The remaining chances count down from kChances by the turn number.
        const QString missed = QStringLiteral("号位置,猜错了，还有 %1 次机会").arg(server::HideRules::kChances - turn);
        // Position must be 1 to 3, the size of kNumerals; position 2 yields its numeral in
        // brackets.
        const auto at = [](int position) { return QStringLiteral("[%1]").arg(QString::fromUtf8(kNumerals[position - 1])); };
        // The master reads where the client guessed (picks.second), and the client reads where the
        // master hid (picks.first); both lines share the same tail.
        return std::pair{QString::fromUtf8(row.masterGuessText) + at(picks.second) + missed,
                         QString::fromUtf8(row.clientHiddenText) + at(picks.first) + missed};
    }
    bool ClosedBout(const DeskPlayer& p, int, bool won) const override
    {
        return p.Says(won ? QStringLiteral("你赢了，呵呵！") : QStringLiteral("你输了，呜呜……"));
    }
    uint32_t TurnPause() const override { return games::TurnTimerPeriod(net::GameFamily::HideAndGuess); }
    uint32_t BoutPause() const override { return games::BoutTimerPeriod(net::GameFamily::HideAndGuess); }
};

class FindPlay : public PositionPlay {
public:
    // The master swaps the target item from its own position to `position` with two
    // clicks on the pictures; the client uncovers a cover. Each presses his button.
    bool Pick(const Dialog& dialog, int position) const override
    {
        // When the target is already at the chosen position, no swap is clicked. Otherwise the
        // target's picture is clicked, then the destination's: target 3 at position 2 clicks 1002,
        // then 1001.
        if (dialog.IsMaster()) {
            const int target = dialog.Game().targetItem;
            return (position == target ||
                    (ClickControl(dialog, 999 + target) && ClickControl(dialog, 999 + position))) &&
                   ClickControl(dialog, Dialog::IDC_MASTER_BUTTON);
        }
        // The client's covers use the ids from 1050, so position 4 clicks 1053.
        return ClickControl(dialog, 1049 + position) && ClickControl(dialog, Dialog::IDC_CLIENT_BUTTON);
    }
    // Both name the item that the master's arrangement put where the client looked.
    std::optional<std::pair<QString, QString>> TurnLines(const net::GameFacts& game, std::pair<int, int> picks,
                                                         int turn) const override
    {
        const games::FindGame& row = *games::FindFindGame(game.gameType);
        // Models the board after the master's swap: item k starts at position k, and the target
        // trades places with whatever held picks.first. With targetItem 3 and picks {2, 1}, the
        // board becomes {1, 3, 2, 4}, so position 1 still holds item 1.
        std::array<int, 4> items{1, 2, 3, 4};
        std::swap(items[game.targetItem - 1], items[picks.first - 1]);
        // Item numbers are 1-based, so 1 is subtracted again before indexing itemNames; the name
        // is followed by a quote and a newline.
        const QString found = QString::fromUtf8(row.itemNames[items[picks.second - 1] - 1]) + QStringLiteral("'\n");
        const int left = server::FindRules::kChances - turn;
        const QString clientLine = QString::fromUtf8(row.clientLine) + found + QString::fromUtf8(row.clientChances).arg(left);
        const QString masterLine = QString::fromUtf8(row.masterLine) + found + QStringLiteral(" 还可以有%1次……").arg(left);
        // Master's line first, matching the order of the pair in HidePlay.
        return std::pair{masterLine, clientLine};
    }
    bool ClosedBout(const DeskPlayer& p, int, bool won) const override
    {
        return p.Says(won ? QStringLiteral("恭喜，你赢了！") : QStringLiteral("你输了，呜呜…"));
    }
    // The reveal ends on its 41st tick, the bout-over step on its 60th.
    uint32_t TurnPause() const override { return 41 * games::TurnTimerPeriod(net::GameFamily::Find); }
    uint32_t BoutPause() const override { return 60 * games::BoutTimerPeriod(net::GameFamily::Find); }
};

} // namespace

// The three instances are built on the first call. Duel, and any value outside the listed cases,
// falls through to the duel instance.
const FamilyPlay& FamilyPlay::Of(net::GameFamily family)
{
    static const DuelPlay duel;
    static const HidePlay hide;
    static const FindPlay find;
    switch (family) {
    case net::GameFamily::HideAndGuess:
        return hide;
    case net::GameFamily::Find:
        return find;
    case net::GameFamily::Duel:
        break;
    }
    return duel;
}
