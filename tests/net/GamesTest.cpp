// The game table: what each game type and ladder kind is, and the bytes of the picks.
#include "net/Games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace net {
namespace {

TEST(Games, EachGameTypeHasItsFamilyBoutAndDialog)
{
    // Type 5 is absent from these cases; every listed type seats 2 per desk.
    struct Case {
        uint8_t type;
        GameFamily family;
        int templateId;
        std::string caption;
        int turns;
        int choices;
        int target;
    } cases[] = {
        {1, GameFamily::HideAndGuess, 177, "田忌赛马", 2, 3, 1},
        {2, GameFamily::Find, 160, "三打白骨精", 3, 4, 1},
        {3, GameFamily::Duel, 184, "草船借箭", 5, 3, 0},
        {4, GameFamily::Duel, 187, "武松打虎", 5, 5, 0},
        {6, GameFamily::HideAndGuess, 188, "情缘", 2, 3, 1},
        {7, GameFamily::Find, 189, "三笑", 3, 4, 3},
        {8, GameFamily::Duel, 202, "幸福守则", 5, 3, 0},
        {9, GameFamily::HideAndGuess, 203, "华容道", 2, 3, 1},
        {10, GameFamily::Find, 204, "诺曼底登陆", 3, 4, 1},
    };
    // Equal size plus a lookup for each case means the table holds exactly these nine types.
    ASSERT_EQ(Games().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const GameFacts* g = FindGame(c.type);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->gameType, c.type);
        EXPECT_EQ(g->family, c.family);
        EXPECT_EQ(g->templateId, c.templateId);
        EXPECT_EQ(std::string(g->caption), c.caption);
        EXPECT_EQ(g->turnsPerBout, c.turns);
        EXPECT_EQ(g->choices, c.choices);
        EXPECT_EQ(g->targetItem, c.target);
        EXPECT_EQ(SeatsPerDesk(c.type), 2);
    }
}

TEST(Games, TypeFiveAndValuesOutsideTheTableHaveNoGame)
{
    for (uint8_t type : {0, 5, 11, 13, 255})
        EXPECT_EQ(FindGame(type), nullptr) << int(type);
    // Type 5 has no game entry yet seats 3 per desk, while type 0, also without an entry, gets 2.
    EXPECT_EQ(SeatsPerDesk(5), 3);
    EXPECT_EQ(SeatsPerDesk(0), 2);
}

TEST(Games, MessageSizesFollowTheFamily)
{
    struct Case {
        uint8_t type;
        size_t master, client, result;
    } cases[] = {
        {1, 1, 1, 3}, {10, 5, 1, 7}, {3, 1, 1, 6}, {4, 1, 1, 6}, {8, 4, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const GameFacts& g = *FindGame(c.type);
        EXPECT_EQ(g.MasterChoiceSize(), c.master);
        EXPECT_EQ(g.ClientChoiceSize(), c.client);
        EXPECT_EQ(g.TurnResultSize(), c.result);
    }
}

TEST(Games, PicksTravelInTheirByte)
{
    const GameFacts& xingfu = *FindGame(8);
    // Type 8's pick sits in byte 2 of four, the rest zero; decoding reads only that byte and
    // ignores the 9s around it.
    EXPECT_EQ(xingfu.EncodePick(3), (std::vector<uint8_t>{0, 0, 3, 0}));
    const std::vector<uint8_t> sent{9, 9, 2, 9};
    EXPECT_EQ(xingfu.DecodePick(ByteReader(sent)), 2);

    const GameFacts& ccjj = *FindGame(3);
    EXPECT_EQ(ccjj.EncodePick(3), (std::vector<uint8_t>{3}));
    // A one-byte game reads byte 0 of the same data, hence 9.
    EXPECT_EQ(ccjj.DecodePick(ByteReader(sent)), 9);
}

TEST(Games, APickCutShortReadsAsNone)
{
    const std::vector<uint8_t> cut{0, 0, 3};
    // Three bytes are one short of type 8's four, so the pick reads as 0 instead of byte 2's value
    // of 3; an empty reader gives 0 for type 1 too.
    EXPECT_EQ(FindGame(8)->DecodePick(ByteReader(cut)), 0);
    EXPECT_EQ(FindGame(1)->DecodePick(ByteReader()), 0);
}

TEST(Games, LadderKindsNameTheirLevels)
{
    ASSERT_EQ(LadderKinds().size(), 3u);
    const LadderKindFacts* k13 = FindLadderKind(13);
    ASSERT_NE(k13, nullptr);
    EXPECT_EQ(k13->levels, 5);
    EXPECT_EQ(k13->gameTypes, (std::array<uint8_t, 5>{9, 10, 7, 3, 4}));
    // The neighbours 10 and 14 of the table's kinds have no entry.
    EXPECT_EQ(FindLadderKind(10), nullptr);
    EXPECT_EQ(FindLadderKind(14), nullptr);
    // Every level of every kind is a game with a dialog.
    for (const LadderKindFacts& k : LadderKinds())
        for (int level = 0; level < k.levels; ++level)
            EXPECT_NE(FindGame(k.gameTypes[level]), nullptr) << int(k.kind) << " level " << level + 1;
}

} // namespace
} // namespace net
