/*
 * Keeps the fixed facts per game type and per ladder kind in two constexpr tables, found by linear
 * search. The spans and pointers handed out point into static storage and stay valid for the whole
 * run. GameFacts works out message sizes and pick bytes from a game's family and pick layout.
 */
#include "net/Games.h"

#include "net/DuelTurnResult.h"
#include "net/FindChoice.h"
#include "net/FindTurnResult.h"
#include "net/HideTurnResult.h"

#include <algorithm>

namespace net {
namespace {

using F = GameFamily;

constexpr PickLayout kOneByte{1, 0};
constexpr PickLayout kXingfuPick{4, 2};

// Each row follows GameFacts' member order: type, family, caption, template, turns per bout,
// choices, target item, pick layout.
constexpr std::array<GameFacts, 9> kGames{{
    {1, F::HideAndGuess, "田忌赛马", 177, 2, 3, 1, kOneByte},
    {2, F::Find, "三打白骨精", 160, 3, 4, 1, kOneByte},
    {3, F::Duel, "草船借箭", 184, 5, 3, 0, kOneByte},
    {4, F::Duel, "武松打虎", 187, 5, 5, 0, kOneByte},
    {6, F::HideAndGuess, "情缘", 188, 2, 3, 1, kOneByte},
    {7, F::Find, "三笑", 189, 3, 4, 3, kOneByte},
    {8, F::Duel, "幸福守则", 202, 5, 3, 0, kXingfuPick},
    {9, F::HideAndGuess, "华容道", 203, 2, 3, 1, kOneByte},
    {10, F::Find, "诺曼底登陆", 204, 3, 4, 1, kOneByte},
}};

// Game type 5 seats three at a desk but has no game of its own.
constexpr uint8_t kThreeSeatGame = 5;

// Each row gives kind, name, level count and the game type of each level, padded with zeros; kind
// 13 climbs through types 9, 10, 7, 3 and 4.
constexpr std::array<LadderKindFacts, 3> kLadderKinds{{
    {11, "初级闯关", 3, {1, 2, 3, 0, 0}},
    {12, "中级闯关", 3, {6, 7, 8, 0, 0}},
    {13, "高级闯关", 5, {9, 10, 7, 3, 4}},
}};

} // namespace

size_t GameFacts::MasterChoiceSize() const
{
    // A find game's master sends a FindChoice whatever its pick layout; every other master sends
    // as many bytes as a client choice.
    return family == F::Find ? FindChoice::kSize : pick.size;
}

size_t GameFacts::TurnResultSize() const
{
    switch (family) {
    case F::HideAndGuess:
        return HideTurnResult::kSize;
    case F::Find:
        return FindTurnResult::kSize;
    case F::Duel:
        break;
    }
    // Duel reaches this return, and so does any family value outside the enum.
    return DuelTurnResult::kSize;
}

std::vector<uint8_t> GameFacts::EncodePick(uint8_t value) const
{
    // The data is zero-filled and only the pick's byte is set; pick 7 for game type 8 gives 0, 0,
    // 7, 0.
    std::vector<uint8_t> data(pick.size);
    data[pick.offset] = value;
    return data;
}

uint8_t GameFacts::DecodePick(const ByteReader& data) const
{
    // The length is checked against the layout's full size, not just its offset: 3 bytes for game
    // type 8 decode as 0 even though byte 2 is there.
    return data.Size() < pick.size ? 0 : data.U8(pick.offset);
}

std::span<const GameFacts> Games()
{
    return kGames;
}

const GameFacts* FindGame(uint8_t gameType)
{
    const auto it = std::find_if(kGames.begin(), kGames.end(),
                                 [&](const GameFacts& g) { return g.gameType == gameType; });
    return it == kGames.end() ? nullptr : &*it;
}

uint8_t SeatsPerDesk(uint8_t gameType)
{
    // Only type 5 gets 3 seats; every other value gets 2, including types that have no game.
    return gameType == kThreeSeatGame ? 3 : 2;
}

std::span<const LadderKindFacts> LadderKinds()
{
    return kLadderKinds;
}

const LadderKindFacts* FindLadderKind(uint8_t kind)
{
    const auto it = std::find_if(kLadderKinds.begin(), kLadderKinds.end(),
                                 [&](const LadderKindFacts& k) { return k.kind == kind; });
    return it == kLadderKinds.end() ? nullptr : &*it;
}

} // namespace net
