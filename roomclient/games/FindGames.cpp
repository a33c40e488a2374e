/*
 * Holds one constant row per find game and looks a row up by game type. The table has static
 * storage, so a pointer or reference to a row that a dialog keeps stays valid for the whole
 * program.
 */
#include "roomclient/games/FindGames.h"

#include <algorithm>

namespace games {
namespace {

// The last field is the reveal tick of the master's line: tick 1 in the first row, tick 15 in the
// other two, so 1.5 s into their reveal at 100 ms a tick.
const FindGame kGames[] = {
    {10, "CPureClientNUOMAN", {209, 211, 213, 215}, {210, 212, 214, 216}, {205, 206, 207, 208},
     {"弱兵", "重兵", "重兵", "重兵"},
     {"gif\\nmpic\\find1.gif", "gif\\nmpic\\find2.gif", "gif\\nmpic\\find3.gif", "gif\\nmpic\\find4.gif"},
     "您选的是 '", " 还剩下%1次机会……", "对方选了 '", 1},
    {7, "CPureClientSANXIAO", {190, 200, 198, 192}, {191, 201, 199, 193}, {194, 195, 196, 197},
     {"春香", "夏香", "秋香", "冬香"},
     {"gif\\sxpic\\find1.gif", "gif\\sxpic\\find2.gif", "gif\\sxpic\\find3.gif", "gif\\sxpic\\find4.gif"},
     "您点的是 '", " 还剩下%1次机会……", "伯虎选了 '", 15},
    {2, "CPureClientSDBGJ", {161, 163, 167, 165}, {162, 164, 168, 166}, {263, 261, 262, 260},
     {"白骨精", "老妪", "商人", "美女"},
     {"gif\\sun\\sun1.gif", "gif\\sun\\sun2.gif", "gif\\sun\\sun3.gif", "gif\\sun\\sun4.gif"},
     "猴哥，您打到了 '", " 还剩下%1棒……", "孙悟空打到了 '", 15},
};

} // namespace

const FindGame* FindFindGame(uint8_t gameType)
{
    const auto it = std::find_if(std::begin(kGames), std::end(kGames),
                                 [&](const FindGame& g) { return g.gameType == gameType; });
    // Returns a pointer into the table, not a copy. find_if stops at the first match, so only the
    // first row with a given gameType can be found. Null when no row matches.
    return it == std::end(kGames) ? nullptr : &*it;
}

} // namespace games
