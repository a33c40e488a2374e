/*
 * Tracks who sits where on a challenge ladder. Each level holds desks of kSeats seats (level L of
 * N has N+1-L desks) and a waiting line, and on levels 2 and up the first kPlaces waiters also
 * hold numbered queue places. Join, Decide, Leave and SeatRobot change the book and return
 * LadderEvents describing each change in order. Arrive, Fill, Seat and Promote are the shared
 * steps: seat a player or line him up, pull waiters into freed seats, and hand a freed place to
 * the next waiter without one. Player 0 marks an empty seat.
 */
#include "server/LadderBook.h"

#include "net/Ladder.h"

#include <algorithm>

namespace server {

namespace {
constexpr int kPlaces = net::Ladder::kQueuePlaces;
}

// There is at least one level; with 3 levels the rungs get 3, 2 and 1 desks.
LadderBook::LadderBook(int levels) : levels_(std::max(levels, 1))
{
    for (int level = 1; level <= levels_; ++level)
        rungs_.push_back({std::vector<std::array<LadderPlayer, kSeats>>(static_cast<size_t>(levels_ + 1 - level)), {}});
}

// Level 1 has room only with a free seat; levels 2 and up have room while a queue place is
// unclaimed, whatever the seats.
bool LadderBook::HasRoom() const
{
    for (const auto& desk : Rung(1).desks)
        if (std::find(desk.begin(), desk.end(), 0u) != desk.end())
            return true;
    for (int level = 2; level <= levels_; ++level)
        if (FreePlace(Rung(level)) != 0)
            return true;
    return false;
}

std::vector<LadderEvent> LadderBook::Join(LadderPlayer player)
{
    std::vector<LadderEvent> events;
    // Player 0 and anyone already in the book are ignored, so a repeated Join yields no events.
    if (player != 0 && !Contains(player))
        Arrive(1, player, events);
    return events;
}

std::vector<LadderEvent> LadderBook::Decide(int level, int desk, LadderPlayer winner, bool winnerClimbs)
{
    std::vector<LadderEvent> events;
    if (level < 1 || level > levels_ || desk < 1 || desk > static_cast<int>(Rung(level).desks.size()))
        return events;
    auto& seats = Rung(level).desks[static_cast<size_t>(desk - 1)];
    const auto won = std::find(seats.begin(), seats.end(), winner);
    // A winner not seated at that desk makes the call a no-op.
    if (winner == 0 || won == seats.end())
        return events;
    // Every other occupant is unseated and reported lost before the winner's own seat is freed.
    for (int seat = 1; seat <= kSeats; ++seat) {
        LadderPlayer& who = seats[static_cast<size_t>(seat - 1)];
        if (who == 0 || who == winner)
            continue;
        events.push_back({LadderEvent::Kind::SeatFreed, who, level, desk, seat});
        events.push_back({LadderEvent::Kind::Lost, who, level});
        who = 0;
    }
    const int winnerSeat = static_cast<int>(won - seats.begin()) + 1;
    *won = 0;
    events.push_back({LadderEvent::Kind::SeatFreed, winner, level, desk, winnerSeat});
    // Climbing past the top level reports Passed instead of arriving anywhere; without a climb the
    // winner simply leaves the book.
    if (winnerClimbs) {
        if (level == levels_)
            events.push_back({LadderEvent::Kind::Passed, winner, level});
        else
            Arrive(level + 1, winner, events);
    }
    // The freed seats are refilled from this level's line last, so their SeatTaken events follow
    // the SeatFreed ones.
    Fill(level, events);
    return events;
}

std::vector<LadderEvent> LadderBook::Leave(LadderPlayer player)
{
    std::vector<LadderEvent> events;
    const auto where = Find(player);
    if (!where)
        return events;
    if (where->desk != 0) {
        auto& seats = Rung(where->level).desks[static_cast<size_t>(where->desk - 1)];
        for (int seat = 1; seat <= kSeats; ++seat) {
            LadderPlayer& who = seats[static_cast<size_t>(seat - 1)];
            // Leaving a desk also unseats any robot at it; a human opponent keeps his seat and may
            // then be joined by a waiter.
            if (who == player || (who != 0 && IsRobot(who))) {
                events.push_back({LadderEvent::Kind::SeatFreed, who, where->level, where->desk, seat});
                who = 0;
            }
        }
        Fill(where->level, events);
        return events;
    }
    auto& line = Rung(where->level).line;
    line.erase(std::find_if(line.begin(), line.end(), [&](const Waiter& w) { return w.player == player; }));
    // A waiter holding a place frees it and the first placeless waiter inherits that number; a
    // placeless waiter leaves with no event.
    if (where->place != 0) {
        events.push_back({LadderEvent::Kind::QueueFreed, player, where->level, 0, 0, where->place});
        Promote(where->level, where->place, events);
    }
    return events;
}

std::vector<LadderEvent> LadderBook::SeatRobot(LadderPlayer alone, LadderPlayer robot)
{
    std::vector<LadderEvent> events;
    const auto where = Find(alone);
    if (!where || where->desk == 0 || OpponentOf(alone) != 0 || !IsRobot(robot) || Contains(robot))
        return events;
    // Seats are numbered 1 to kSeats and the opposite seat is kSeats + 1 - seat, so with kSeats of
    // 2, seat 1 faces seat 2.
    const int seat = kSeats + 1 - where->seat;
    Rung(where->level).desks[static_cast<size_t>(where->desk - 1)][static_cast<size_t>(seat - 1)] = robot;
    events.push_back({LadderEvent::Kind::SeatTaken, robot, where->level, where->desk, seat});
    return events;
}

void LadderBook::Arrive(int level, LadderPlayer player, std::vector<LadderEvent>& events)
{
    Level& rung = Rung(level);
    // While anyone waits for this level no seat is free there: seats are filled from
    // the line as soon as they free.
    if (rung.line.empty() && Seat(level, player, events))
        return;
    // Level 1 never hands out queue places; on higher levels a waiter beyond the free places gets
    // place 0 and a Wait event.
    const int place = level >= 2 ? FreePlace(rung) : 0;
    rung.line.push_back({player, place});
    if (place != 0)
        events.push_back({LadderEvent::Kind::QueueTaken, player, level, 0, 0, place});
    else
        events.push_back({LadderEvent::Kind::Wait, player, level});
}

void LadderBook::Fill(int level, std::vector<LadderEvent>& events)
{
    Level& rung = Rung(level);
    while (!rung.line.empty()) {
        const Waiter head = rung.line.front();
        // Stops at the first waiter who finds no seat, keeping the line in order.
        if (!Seat(level, head.player, events))
            return;
        rung.line.pop_front();
        if (head.place != 0) {
            events.push_back({LadderEvent::Kind::QueueFreed, head.player, level, 0, 0, head.place});
            Promote(level, head.place, events);
        }
    }
}

bool LadderBook::Seat(int level, LadderPlayer player, std::vector<LadderEvent>& events)
{
    auto& desks = Rung(level).desks;
    // A desk where somebody waits for an opponent first, so that games start.
    auto half = std::find_if(desks.begin(), desks.end(),
                             [](const auto& d) { return std::count(d.begin(), d.end(), 0u) == 1; });
    if (half == desks.end())
        half = std::find_if(desks.begin(), desks.end(), [](const auto& d) { return d[0] == 0 && d[1] == 0; });
    if (half == desks.end())
        return false;
    const auto seat = std::find(half->begin(), half->end(), 0u);
    *seat = player;
    events.push_back({LadderEvent::Kind::SeatTaken, player, level, static_cast<int>(half - desks.begin()) + 1,
                      static_cast<int>(seat - half->begin()) + 1});
    return true;
}

void LadderBook::Promote(int level, int place, std::vector<LadderEvent>& events)
{
    auto& line = Rung(level).line;
    const auto next = std::find_if(line.begin(), line.end(), [](const Waiter& w) { return w.place == 0; });
    if (next == line.end())
        return;
    next->place = place;
    events.push_back({LadderEvent::Kind::QueueTaken, next->player, level, 0, 0, place});
}

int LadderBook::FreePlace(const Level& rung) const
{
    // Waiters without a place mark index 0, which the search from 1 skips.
    std::array<bool, kPlaces + 1> taken{};
    for (const Waiter& w : rung.line)
        taken[static_cast<size_t>(w.place)] = true;
    for (int place = 1; place <= kPlaces; ++place)
        if (!taken[static_cast<size_t>(place)])
            return place;
    return 0;
}

LadderPlayer LadderBook::At(int level, int desk, int seat) const
{
    if (level < 1 || level > levels_ || desk < 1 || desk > static_cast<int>(Rung(level).desks.size()) || seat < 1
        || seat > kSeats)
        return 0;
    return Rung(level).desks[static_cast<size_t>(desk - 1)][static_cast<size_t>(seat - 1)];
}

LadderPlayer LadderBook::InQueue(int level, int place) const
{
    if (level < 2 || level > levels_)
        return 0;
    for (const Waiter& w : Rung(level).line)
        if (w.place == place && place != 0)
            return w.player;
    return 0;
}

LadderPlayer LadderBook::OpponentOf(LadderPlayer player) const
{
    const auto where = Find(player);
    if (!where || where->desk == 0)
        return 0;
    return At(where->level, where->desk, kSeats + 1 - where->seat);
}

bool LadderBook::Contains(LadderPlayer player) const
{
    return Find(player).has_value();
}

// Searches level by level, desks before the line; a found waiter has desk 0 and seat 0, which
// callers test to tell waiting from seated.
std::optional<LadderBook::Where> LadderBook::Find(LadderPlayer player) const
{
    if (player == 0)
        return std::nullopt;
    for (int level = 1; level <= levels_; ++level) {
        const Level& rung = Rung(level);
        for (size_t d = 0; d < rung.desks.size(); ++d)
            for (int seat = 1; seat <= kSeats; ++seat)
                if (rung.desks[d][static_cast<size_t>(seat - 1)] == player)
                    return Where{level, static_cast<int>(d) + 1, seat, 0};
        for (const Waiter& w : rung.line)
            if (w.player == player)
                return Where{level, 0, 0, w.place};
    }
    return std::nullopt;
}

} // namespace server
