/*
 * Holds one constant row per hide-and-guess game and looks a row up by game type. The table has
 * static storage, so the row reference each dialog keeps stays valid for the program's life.
 */
#include "roomclient/games/HideGuessGames.h"

#include <algorithm>

namespace games {
namespace {

// Each GIF list holds four entries: items 1 to 3, then the reveal marker. A null entry loads
// nothing, and the first row's client list loads only item 1, the button its client sees over the
// hidden position.
const HideGuessGame kGames[] = {
    {1, "CPureClientTJSM", true, true, "对方猜'上等马'藏在", "对方把'上等马'藏在", "您还没有选择'上等马'藏的位置呢!",
     {"gif\\horse\\horse1.gif", "gif\\horse\\horse2.gif", "gif\\horse\\horse3.gif", nullptr},
     {"gif\\horse\\horse1.gif", nullptr, nullptr, nullptr},
     {178, 180, 182}, {179, 181, 183}},
    {9, "CPureClientHUARONG", false, true, "对方猜'华容道'在", "对方把'华容道'设在", "您还没有选择好位置!",
     {"gif\\hrpic\\1.gif", "gif\\hrpic\\2.gif", "gif\\hrpic\\3.gif", "gif\\hrpic\\f1.gif"},
     {"gif\\hrpic\\f1.gif", "gif\\hrpic\\f2.gif", "gif\\hrpic\\f3.gif", "gif\\hrpic\\1.gif"},
     {}, {}},
    {6, "CPureClientQINGYUAN", false, false, "对方猜'红花'藏在", "对方把'红花'藏在", "您还没有选择好位置!",
     {"gif\\qypic\\1.gif", "gif\\qypic\\2.gif", "gif\\qypic\\3.gif", "gif\\qypic\\f1.gif"},
     {"gif\\qypic\\f1.gif", "gif\\qypic\\f2.gif", "gif\\qypic\\f3.gif", "gif\\qypic\\1.gif"},
     {}, {}},
};

} // namespace

const HideGuessGame* FindHideGuessGame(uint8_t gameType)
{
    const auto it = std::find_if(std::begin(kGames), std::end(kGames),
                                 [&](const HideGuessGame& g) { return g.gameType == gameType; });
    // A pointer into the table. Null when no row has gameType, and only the first match can be
    // found.
    return it == std::end(kGames) ? nullptr : &*it;
}

} // namespace games
