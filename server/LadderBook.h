#pragma once
// Who is where on the ladder behind one entry desk: the seats of its ladder desks, the
// waiting queue of each level from 2 (five visible places, then an overflow line), and
// the line of joiners waiting for a level-1 seat. No sockets, no clock, no games: the
// caller reports joins, leaves and decided games, and turns the returned events into
// desk messages (61-64, 28 to the player; 41-44 to everybody joined).
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace server {

using LadderPlayer = uint32_t; // 0: nobody
// Players from here on are robots: never a room key, never climbing, and gone with the
// player they were called for.
constexpr LadderPlayer kFirstRobot = 0x10000;
constexpr bool IsRobot(LadderPlayer player) { return player >= kFirstRobot; }

struct LadderEvent {
    enum class Kind {
        SeatTaken,  // 41 to all, 61 to the player
        SeatFreed,  // 42 to all
        QueueTaken, // 43 to all, 63 to the player
        QueueFreed, // 44 to all
        Wait,       // 28 to the player: no place yet
        Lost,       // 62 to the player: out at `level`
        Passed,     // 64 to the player: every level passed
    };
    Kind kind;
    LadderPlayer player;
    int level = 0;
    int desk = 0;  // desk of that level (seat events)
    int seat = 0;  // 1 or 2 (seat events)
    int place = 0; // 1 to 5 (queue events)
    friend bool operator==(const LadderEvent&, const LadderEvent&) = default;
};

class LadderBook {
public:
    static constexpr int kSeats = 2;

    explicit LadderBook(int levels);

    int Levels() const { return levels_; }
    // Whether a join can be taken: a free level-1 seat or a free place in some queue.
    bool HasRoom() const;
    // A new climber: placed at level 1, or told to wait for a seat there. Nothing when
    // the player is already on this ladder.
    std::vector<LadderEvent> Join(LadderPlayer player);
    // The game at `desk` of `level` was decided: the loser is out, the winner goes up
    // (or is through after the last level; or leaves when `winnerClimbs` is false, as a
    // robot does), and the freed seats are filled. Nothing when `winner` does not sit there.
    std::vector<LadderEvent> Decide(int level, int desk, LadderPlayer winner, bool winnerClimbs = true);
    // The player leaves wherever he is; his seat or place is given to the next in line.
    // A robot opposite him leaves with him, before anybody is placed there.
    std::vector<LadderEvent> Leave(LadderPlayer player);
    // `robot` takes the free seat opposite `alone`; nothing unless he sits there alone.
    std::vector<LadderEvent> SeatRobot(LadderPlayer alone, LadderPlayer robot);

    // Seat `seat` of `desk` of `level`; 0 when empty or off the ladder.
    LadderPlayer At(int level, int desk, int seat) const;
    // The player in queue place `place` of `level`; 0 when empty.
    LadderPlayer InQueue(int level, int place) const;
    // The opponent at the player's desk; 0 when alone or not seated.
    LadderPlayer OpponentOf(LadderPlayer player) const;
    bool Contains(LadderPlayer player) const;

    struct Where {
        int level = 0;
        int desk = 0;  // 0 when not seated
        int seat = 0;
        int place = 0; // queue place, 0 when not queued
    };
    std::optional<Where> Find(LadderPlayer player) const;

private:
    struct Waiter {
        LadderPlayer player;
        int place; // 0: beyond the visible places
    };
    struct Level {
        std::vector<std::array<LadderPlayer, kSeats>> desks;
        std::deque<Waiter> line; // first come first served
    };

    // Someone wants level `level`: a seat, else a queue place, else the overflow line.
    void Arrive(int level, LadderPlayer player, std::vector<LadderEvent>& events);
    // Places the head of the level's line while seats are free.
    void Fill(int level, std::vector<LadderEvent>& events);
    bool Seat(int level, LadderPlayer player, std::vector<LadderEvent>& events);
    // Gives a freed visible place to the first waiter beyond the places.
    void Promote(int level, int place, std::vector<LadderEvent>& events);
    int FreePlace(const Level& l) const;
    Level& Rung(int level) { return rungs_[static_cast<size_t>(level - 1)]; }
    const Level& Rung(int level) const { return rungs_[static_cast<size_t>(level - 1)]; }

    int levels_;
    std::vector<Level> rungs_; // level v at v - 1; level v holds levels + 1 - v desks
};

} // namespace server
