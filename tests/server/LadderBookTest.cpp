// The placements of one entry desk's ladder, as event scripts: players are letters,
// "seat A 1.2.1" is A placed at level 1, desk 2, seat 1; "queue A 2#3" is A in place 3
// of level 2's queue.
#include "server/LadderBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace server {
namespace {

// Players are their letter's character code, so 'A' stands for LadderPlayer 65.
LadderPlayer P(char name)
{
    return static_cast<LadderPlayer>(name);
}

std::vector<std::string> Script(const std::vector<LadderEvent>& events)
{
    std::vector<std::string> out;
    for (const LadderEvent& e : events) {
        // Robots print as R plus their offset from kFirstRobot, so kFirstRobot + 1 prints as "R1".
        const std::string who = IsRobot(e.player) ? "R" + std::to_string(e.player - kFirstRobot)
                                                  : std::string(1, static_cast<char>(e.player));
        const std::string at = std::to_string(e.level);
        switch (e.kind) {
        case LadderEvent::Kind::SeatTaken:
            // Seats print as level.desk.seat, and queue places print as level#place.
            out.push_back("seat " + who + " " + at + "." + std::to_string(e.desk) + "." + std::to_string(e.seat));
            break;
        case LadderEvent::Kind::SeatFreed:
            out.push_back("free " + who + " " + at + "." + std::to_string(e.desk) + "." + std::to_string(e.seat));
            break;
        case LadderEvent::Kind::QueueTaken: out.push_back("queue " + who + " " + at + "#" + std::to_string(e.place)); break;
        case LadderEvent::Kind::QueueFreed: out.push_back("unqueue " + who + " " + at + "#" + std::to_string(e.place)); break;
        case LadderEvent::Kind::Wait: out.push_back("wait " + who + " " + at); break;
        case LadderEvent::Kind::Lost: out.push_back("lost " + who + " " + at); break;
        case LadderEvent::Kind::Passed: out.push_back("passed " + who); break;
        }
    }
    return out;
}

using Lines = std::vector<std::string>;

class LadderBookTest : public ::testing::Test {
protected:
    // Each letter joins in turn, and the scripts of all joins are concatenated.
    Lines Join(const std::string& names)
    {
        Lines all;
        for (char c : names)
            for (std::string& line : Script(book.Join(P(c))))
                all.push_back(std::move(line));
        return all;
    }
    // With climbs false the winner leaves instead of taking a seat one level up, as the robot test
    // shows.
    Lines Decide(int level, int desk, char winner, bool climbs = true)
    {
        return Script(book.Decide(level, desk, P(winner), climbs));
    }

    // The book has three levels, and winning at level 3 passes the ladder.
    LadderBook book{3};
};

TEST_F(LadderBookTest, JoinersPairUpAtLevelOneThenWaitForASeat)
{
    // Level 1 has three desks here. Seats fill desk by desk, seat 1 before seat 2, and the seventh
    // joiner waits.
    EXPECT_EQ(Join("ABCDEFG"), (Lines{"seat A 1.1.1", "seat B 1.1.2", "seat C 1.2.1", "seat D 1.2.2",
                                      "seat E 1.3.1", "seat F 1.3.2", "wait G 1"}));
    EXPECT_EQ(book.OpponentOf(P('C')), P('D'));
    EXPECT_TRUE(Join("A").empty()) << "a second join of the same player changes nothing";
    // A seat freed at level 1 goes to the first who waits, at the desk with a lone player.
    EXPECT_EQ(Script(book.Leave(P('C'))), (Lines{"free C 1.2.1", "seat G 1.2.1"}));
    EXPECT_EQ(book.OpponentOf(P('G')), P('D'));
}

TEST_F(LadderBookTest, AWholeClimbWithAQueueWait)
{
    Join("ABCDEF");
    // A decision frees the loser, marks him lost, frees the winner and seats him one level up.
    // Level 2 fills in order 2.1.1, 2.1.2, 2.2.1, 2.2.2.
    EXPECT_EQ(Decide(1, 1, 'A'), (Lines{"free B 1.1.2", "lost B 1", "free A 1.1.1", "seat A 2.1.1"}));
    EXPECT_EQ(Decide(1, 2, 'D'), (Lines{"free C 1.2.1", "lost C 1", "free D 1.2.2", "seat D 2.1.2"}));
    EXPECT_EQ(Decide(1, 3, 'E'), (Lines{"free F 1.3.2", "lost F 1", "free E 1.3.1", "seat E 2.2.1"}));
    Join("GH");
    EXPECT_EQ(Decide(1, 1, 'H'), (Lines{"free G 1.1.1", "lost G 1", "free H 1.1.2", "seat H 2.2.2"}));
    Join("IJ");
    EXPECT_EQ(Decide(1, 1, 'I'), (Lines{"free J 1.1.2", "lost J 1", "free I 1.1.1", "queue I 2#1"}))
        << "level 2 is full: I waits in its queue";
    EXPECT_EQ(book.InQueue(2, 1), P('I'));
    // A's seat 2.1.1 is freed by his climb, and the head of level 2's queue takes it before
    // leaving the queue.
    EXPECT_EQ(Decide(2, 1, 'A'), (Lines{"free D 2.1.2", "lost D 2", "free A 2.1.1", "seat A 3.1.1",
                                        "seat I 2.1.1", "unqueue I 2#1"}));
    EXPECT_EQ(Decide(2, 2, 'E'), (Lines{"free H 2.2.2", "lost H 2", "free E 2.2.1", "seat E 3.1.2"}));
    // Winning at the top level passes E off the book, while the loser A leaves as lost.
    EXPECT_EQ(Decide(3, 1, 'E'), (Lines{"free A 3.1.1", "lost A 3", "free E 3.1.2", "passed E"}));
    EXPECT_FALSE(book.Contains(P('E')));
    EXPECT_FALSE(book.Contains(P('A')));
    EXPECT_TRUE(book.Contains(P('I')));
}

TEST_F(LadderBookTest, AFullQueueOverflowsAndTheFirstBeyondTakesAFreedPlace)
{
    // Fill level 2 (four seats) and its five places, then one more winner.
    const std::string winners = "ACEGIKMOQ";
    for (size_t i = 0; i < winners.size(); ++i) {
        // Each round seats a winner and the next letter at desk 1.1, which the previous decision
        // freed.
        Join(std::string{winners[i], static_cast<char>(winners[i] + 1)});
        Decide(1, 1, winners[i]);
    }
    for (int place = 1; place <= 5; ++place)
        EXPECT_NE(book.InQueue(2, place), 0u) << place;
    EXPECT_EQ(book.InQueue(2, 5), P('Q'));
    EXPECT_EQ(Join("TU"), (Lines{"seat T 1.1.1", "seat U 1.1.2"}));
    EXPECT_EQ(Decide(1, 1, 'T'), (Lines{"free U 1.1.2", "lost U 1", "free T 1.1.1", "wait T 2"}));
    // M leaves place 3, and T takes that same place rather than joining at the end.
    EXPECT_EQ(Script(book.Leave(P('M'))), (Lines{"unqueue M 2#3", "queue T 2#3"}));
    EXPECT_EQ(book.InQueue(2, 3), P('T'));
}

TEST_F(LadderBookTest, NoRoomWhenLevelOneAndEveryQueueAreFull)
{
    LadderBook two{2};
    for (char c : std::string("ABCD"))
        two.Join(P(c));
    // Four joiners fill level 1, but HasRoom still holds while a queue has space.
    EXPECT_TRUE(two.HasRoom()) << "level 2's queue is still empty";
    two.Decide(1, 1, P('A'));
    two.Decide(1, 2, P('C'));
    // Five more winners fill level 2's queue.
    for (char c : std::string("EGIKM")) {
        two.Join(P(c));
        two.Join(P(c + 1));
        two.Decide(1, 1, P(c));
    }
    EXPECT_EQ(two.InQueue(2, 5), P('M'));
    EXPECT_TRUE(two.HasRoom()) << "level 1 is free again";
    for (char c : std::string("WXYZ"))
        two.Join(P(c));
    // Once level 1 is full and level 2's five queue places are taken, HasRoom is false.
    EXPECT_FALSE(two.HasRoom());
}

TEST_F(LadderBookTest, RobotsThatWinLeaveAndDecisionsOffTheLadderChangeNothing)
{
    Join("AB");
    // Z is on no seat, level 1 has no desk 4 and the book has no level 4, so none of these
    // decisions yields an event.
    EXPECT_TRUE(Decide(1, 1, 'Z').empty()) << "Z does not sit there";
    EXPECT_TRUE(Decide(1, 4, 'A').empty());
    EXPECT_TRUE(Decide(4, 1, 'A').empty());
    EXPECT_EQ(Decide(1, 1, 'B', false), (Lines{"free A 1.1.1", "lost A 1", "free B 1.1.2"}));
    EXPECT_FALSE(book.Contains(P('B')));
    // Leaving a book one is not in yields no events.
    EXPECT_TRUE(Script(book.Leave(P('B'))).empty());
}

TEST_F(LadderBookTest, ARobotSitsOnlyOppositeOneAloneAndLeavesWithHim)
{
    const LadderPlayer r1 = kFirstRobot + 1, r2 = kFirstRobot + 2;
    Join("ABC");
    EXPECT_TRUE(Script(book.SeatRobot(P('A'), r1)).empty()) << "A has an opponent";
    EXPECT_TRUE(Script(book.SeatRobot(P('Z'), r1)).empty()) << "Z is not on the ladder";
    EXPECT_TRUE(Script(book.SeatRobot(P('C'), P('D'))).empty()) << "D is no robot";
    // The robot takes the free seat opposite C, which is 1.2.2.
    EXPECT_EQ(Script(book.SeatRobot(P('C'), r1)), (Lines{"seat R1 1.2.2"}));
    EXPECT_TRUE(Script(book.SeatRobot(P('C'), r2)).empty()) << "C is no longer alone";
    EXPECT_EQ(book.OpponentOf(P('C')), r1);

    // C leaves before a game: the robot goes too, and the desk fills from the line.
    Join("DEF");
    // D and E fill desk 3 and F waits. C's leave frees the robot too, and F, the first who waits,
    // takes 1.2.1.
    EXPECT_EQ(Script(book.Leave(P('C'))), (Lines{"free C 1.2.1", "free R1 1.2.2", "seat F 1.2.1"}));
    EXPECT_FALSE(book.Contains(r1));

    // A robot that loses is out like anybody; the human climbs.
    EXPECT_EQ(Script(book.SeatRobot(P('F'), r2)), (Lines{"seat R2 1.2.2"}));
    // The robot loses and is removed. F climbs to the first seat of level 2.
    EXPECT_EQ(Decide(1, 2, 'F'), (Lines{"free R2 1.2.2", "lost R2 1", "free F 1.2.1", "seat F 2.1.1"}));
    EXPECT_FALSE(book.Contains(r2));
}

} // namespace
} // namespace server
