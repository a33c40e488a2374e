/*
 * Checks the ladder's numbering and its live state. A ladder of L levels has L + 1 - k desks on
 * level k, numbered upward level by level from 1, and five queue places on each level from level
 * 2, numbered the same way; places off the ladder give 0 or no position. Kinds 11 to 13 set the
 * level count and each level's game type. LadderState starts empty for a size, applies one desk
 * message at a time from raw bytes, reports which desk or place changed, and stays unchanged for
 * anything out of range.
 */
#include "net/Ladder.h"
#include "net/LadderSeatNotice.h"
#include "net/LadderState.h"
#include "net/MsgIds.h"
#include "net/QueueNotice.h"

#include <gtest/gtest.h>

#include <vector>

namespace net {
namespace {

TEST(Ladder, DeskNumbersOfAThreeLevelLadder)
{
    const Ladder ladder(3);
    struct Case {
        int level, desk, number;
    } cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 1, 4}, {2, 2, 5}, {3, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " desk " << c.desk);
        EXPECT_EQ(ladder.DeskNumber(c.level, c.desk), c.number);
        EXPECT_EQ(ladder.PosOf(c.number), (Ladder::DeskPos{c.level, c.desk}));
    }
    EXPECT_EQ(ladder.DeskCount(), 6);
    // Two queue levels of five places each make 10.
    EXPECT_EQ(ladder.QueueCount(), 10);
}

TEST(Ladder, DeskNumbersOfAFiveLevelLadderGoBothWays)
{
    const Ladder ladder(5);
    EXPECT_EQ(ladder.DeskCount(), 15);
    EXPECT_EQ(ladder.QueueCount(), 20);
    // Levels 1 and 2 hold 5 + 4 = 9 desks, so desk 12 is the third on level 3.
    EXPECT_EQ(ladder.PosOf(12), (Ladder::DeskPos{3, 3}));
    EXPECT_EQ(ladder.DeskNumber(5, 1), 15);
    int expected = 1;
    for (int level = 1; level <= 5; ++level) {
        // Level `level` of five has 6 - level desks; walking them in order must give the
        // consecutive numbers 1 to 15, in both directions.
        for (int desk = 1; desk <= 6 - level; ++desk, ++expected) {
            EXPECT_EQ(ladder.DeskNumber(level, desk), expected);
            EXPECT_EQ(ladder.PosOf(expected), (Ladder::DeskPos{level, desk}));
        }
    }
}

TEST(Ladder, PlacesOffTheLadderHaveNoNumber)
{
    struct Case {
        const char* name;
        int got;
    } cases[] = {
        {"desk beyond its level", Ladder(3).DeskNumber(2, 3)},
        {"level zero", Ladder(3).DeskNumber(0, 1)},
        {"level above the top", Ladder(3).DeskNumber(4, 1)},
        {"desk zero", Ladder(5).DeskNumber(1, 0)},
        {"queue on level one", Ladder(3).QueuePlace(1, 1)},
        {"queue place six", Ladder(3).QueuePlace(2, 6)},
        {"queue above the top", Ladder(3).QueuePlace(4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, 0);
    }
    // 7 is one past the last of six desks; PosOf gives no position for it, for zero or for
    // negatives.
    EXPECT_FALSE(Ladder(3).PosOf(7));
    EXPECT_FALSE(Ladder(3).PosOf(0));
    EXPECT_FALSE(Ladder(5).PosOf(-1));
}

TEST(Ladder, QueuePlacesCountFiveALevelFromLevelTwo)
{
    const Ladder ladder(5);
    EXPECT_EQ(ladder.QueuePlace(2, 1), 1);
    EXPECT_EQ(ladder.QueuePlace(2, 5), 5);
    // Place 1 of level 3 follows level 2's five, 5 + 1 = 6; the last place of level 5 is 4 * 5 =
    // 20.
    EXPECT_EQ(ladder.QueuePlace(3, 1), 6);
    EXPECT_EQ(ladder.QueuePlace(5, 5), 20);
}

TEST(Ladder, KindsGiveLevelsAndTheGameOfEachLevel)
{
    struct Case {
        const char* name;
        uint8_t kind;
        int levels;
        std::vector<uint8_t> games; // levels 1 to 5
    } cases[] = {
        {"kind 11", 11, 3, {1, 2, 3, 0, 0}},
        {"kind 12", 12, 3, {6, 7, 8, 0, 0}},
        {"kind 13", 13, 5, {9, 10, 7, 3, 4}},
        {"a common game type", 4, 3, {0, 0, 0, 0, 0}},
        {"kind 14", 14, 3, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kinds outside 11 to 13, whether a game type such as 4 or the next number 14, still give
        // three levels but no game on any; levels 0 and 6 are outside every kind.
        EXPECT_EQ(Ladder::OfKind(c.kind).Levels(), c.levels);
        std::vector<uint8_t> games;
        for (int level = 1; level <= 5; ++level)
            games.push_back(Ladder::GameTypeOf(c.kind, level));
        EXPECT_EQ(games, c.games);
        EXPECT_EQ(Ladder::GameTypeOf(c.kind, 0), 0);
        EXPECT_EQ(Ladder::GameTypeOf(c.kind, 6), 0);
    }
}

TEST(Ladder, ALadderWithoutLevelsHasNoDesksOrPlaces)
{
    EXPECT_EQ(Ladder(0).DeskCount(), 0);
    EXPECT_EQ(Ladder(0).QueueCount(), 0);
    // One level has a desk but no queue, since queue places start on level 2.
    EXPECT_EQ(Ladder(1).QueueCount(), 0);
    EXPECT_EQ(Ladder(-3).DeskCount(), 0);
    EXPECT_FALSE(Ladder(0).PosOf(1));
}

// Message data: the head bytes, zero-padded to 4, followed by an encoded SeatEntry; the default
// entry is empty, for messages that only name a place.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> head, const SeatEntry& entry = {})
{
    std::vector<uint8_t> b(head);
    b.resize(4 + SeatEntry::kSize);
    entry.Encode(ByteWriter(b).From(4));
    return b;
}

// The live ladder messages on a three-level ladder (desks 1-3, 4-5, 6; places 1-5 on
// level 2, 6-10 on level 3), at the edges of each numbering.
TEST(LadderState, LiveMessagesChangeOnlyWhatIsOnTheLadder)
{
    const SeatEntry eve{{"eve", 1, 50}, 0, 0};
    using Kind = LadderChange::Kind;
    struct Case {
        const char* name;
        uint8_t id;
        std::vector<uint8_t> data;
        std::optional<LadderChange> change;
    } cases[] = {
        {"seat taken, level 2 desk 2", DeskMsg::LadderSeatTaken, Bytes({2, 2, 1}, eve), LadderChange{Kind::Desk, 5}},
        {"seat taken, top desk seat 2", DeskMsg::LadderSeatTaken, Bytes({3, 1, 2}, eve), LadderChange{Kind::Desk, 6}},
        {"desk D + 1", DeskMsg::LadderSeatTaken, Bytes({1, 4, 1}, eve), std::nullopt},
        {"level L + 1", DeskMsg::LadderSeatTaken, Bytes({4, 1, 1}, eve), std::nullopt},
        {"level 0", DeskMsg::LadderSeatTaken, Bytes({0, 1, 1}, eve), std::nullopt},
        {"seat 0", DeskMsg::LadderSeatTaken, Bytes({1, 1, 0}, eve), std::nullopt},
        {"seat 3", DeskMsg::LadderSeatTaken, Bytes({1, 1, 3}, eve), std::nullopt},
        {"queue joined, level 3 place 5", DeskMsg::QueueJoined, Bytes({3, 5}, eve), LadderChange{Kind::Queue, 10}},
        {"place Q + 1", DeskMsg::QueueJoined, Bytes({3, 6}, eve), std::nullopt},
        {"place 6 of level 2 is not place 1 of level 3", DeskMsg::QueueJoined, Bytes({2, 6}, eve), std::nullopt},
        {"no queue on level 1", DeskMsg::QueueJoined, Bytes({1, 1}, eve), std::nullopt},
        {"game started at desk 4", DeskMsg::LadderGameStarted, {2, 1}, LadderChange{Kind::Desk, 4}},
        {"game started off the ladder", DeskMsg::LadderGameStarted, {2, 3}, std::nullopt},
        {"data cut short reads as zero", DeskMsg::LadderGameEnded, {2}, std::nullopt},
        {"not a ladder message", DeskMsg::Placed, Bytes({1, 1, 1}, eve), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LadderState state = LadderState::Empty(3);
        const LadderState before = state;
        // Apply returns the changed desk or queue place by its number; a nullopt must leave the
        // whole state equal to the copy taken before.
        EXPECT_EQ(state.Apply(c.id, ByteReader(c.data)), c.change);
        if (!c.change) {
            EXPECT_EQ(state, before) << "nothing changes";
            continue;
        }
        // Numbers start at 1, so number 5 is index 4 in desks or queue.
        const size_t at = static_cast<size_t>(c.change->number - 1);
        if (c.change->kind == Kind::Queue) {
            EXPECT_EQ(state.queue[at].player.name.Str(), "eve");
            EXPECT_EQ(state.queue[at].queueOccupied, 1);
        } else if (c.id == DeskMsg::LadderSeatTaken) {
            // The seat number is the third head byte, counted from 1: head {3, 1, 2} fills seat
            // index 1 of desk 6.
            const SeatEntry& seat = state.desks[at].seats[c.data[2] - 1u];
            EXPECT_EQ(seat.player.name.Str(), "eve");
            EXPECT_EQ(seat.occupied, 1);
        } else {
            // Game start and end touch only the desk's ladderState.
            EXPECT_EQ(state.desks[at].ladderState, 1);
        }
    }
}

TEST(LadderState, LeavingUndoesJoining)
{
    const SeatEntry eve{{"eve", 1, 50}, 0, 0};
    LadderState state = LadderState::Empty(3);
    const LadderState empty = state;
    // Level 1 desk 3 is desk number 3, index 2, and seat 2 is its seat index 1.
    state.Apply(DeskMsg::LadderSeatTaken, ByteReader(Bytes({1, 3, 2}, eve)));
    state.Apply(DeskMsg::LadderGameStarted, ByteReader(Bytes({1, 3})));
    state.Apply(DeskMsg::QueueJoined, ByteReader(Bytes({2, 1}, eve)));
    EXPECT_NE(state, empty);
    // Freeing needs only the head; the default entry carries no player.
    EXPECT_EQ(state.Apply(DeskMsg::LadderSeatFreed, ByteReader(Bytes({1, 3, 2}))), (LadderChange{LadderChange::Kind::Desk, 3}));
    EXPECT_EQ(state.desks[2].seats[1], SeatEntry{}) << "the name is erased with the seat";
    state.Apply(DeskMsg::LadderGameEnded, ByteReader(Bytes({1, 3})));
    state.Apply(DeskMsg::QueueLeft, ByteReader(Bytes({2, 1})));
    // Once the seat is freed and the game ended, the desks equal the empty ladder again, so both
    // undo steps reset every field their counterparts set.
    EXPECT_EQ(state.desks, empty.desks);
    EXPECT_EQ(state.queue[0].queueOccupied, 0);
}

} // namespace
} // namespace net
