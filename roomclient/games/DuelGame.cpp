/*
 * Holds the fixed rows of the three duel games and finds a row by game type.
 */
#include "roomclient/games/DuelGame.h"

#include <algorithm>
#include <iterator>

namespace games {
namespace {

const char* const kPlayedLine = "对方已经出牌，你还有%1秒的时间!";

// Game type 4 uses this one card set for both roles and has no countdown line of its own.
constexpr CardSet kWsdhCards{"gif\\wspic\\yinzi.gif", "gif\\wspic\\jiuhu.gif", "gif\\wspic\\wusong.gif",
                             "gif\\wspic\\guanfu.gif", "gif\\wspic\\laohu.gif"};

// Types 3 and 8 share the countdown line and differ only in whether the turn wraps; only type 4
// shows its cards later.
const DuelGame kDuelGames[] = {
    {3, "CPureClientCCJJ",
     {"gif\\cao\\jingong.gif", "gif\\cao\\jiejian.gif", "gif\\cao\\saorao.gif"},
     {"gif\\cao\\fangjian.gif", "gif\\cao\\guanwang.gif", "gif\\cao\\caoxiao.gif"},
     kPlayedLine, true, false},
    {4, "CPureClientWSDH", kWsdhCards, kWsdhCards, nullptr, false, true},
    {8, "CPureClientXINGFU",
     {"gif\\xfpic\\fukuan.gif", "gif\\xfpic\\jiache.gif", "gif\\xfpic\\anmo.gif"},
     {"gif\\xfpic\\doufeng.gif", "gif\\xfpic\\gouwu.gif", "gif\\xfpic\\meirong.gif"},
     kPlayedLine, false, false},
};

} // namespace

// A linear scan returns the first row with the type, or null when none matches.
const DuelGame* FindDuelGame(uint8_t gameType)
{
    const auto it = std::find_if(std::begin(kDuelGames), std::end(kDuelGames),
                                 [&](const DuelGame& g) { return g.gameType == gameType; });
    return it == std::end(kDuelGames) ? nullptr : &*it;
}

} // namespace games
