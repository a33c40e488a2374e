/*
 * Runs one entry desk of a challenge room. The LadderBook decides every placement and returns
 * LadderEvents, and Apply turns them into seats at the per-ladder-desk Desk objects, queue notices
 * to all members, or news for one player. Players act through Join, OnDeskMsg and Leave, and the
 * desks call back through the DeskHost overrides. A decided bout is settled on a zero-delay alarm.
 * Quit settles any pending decision first, and then removes the player. A robot is seated wherever
 * a human sits alone for the ladder robot wait.
 */
#include "server/EntryDesk.h"

#include "server/Cat.h"
#include "server/Log.h"

#include "net/ChallengeJoined.h"
#include "net/LadderPosition.h"
#include "net/LadderSeatNotice.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/QueueNotice.h"
#include "net/QueuePosition.h"

namespace server {

namespace {
// Narrows by static_cast, keeping only the low eight bits.
uint8_t U8(int value) { return static_cast<uint8_t>(value); }
} // namespace

EntryDesk::EntryDesk(uint8_t number, const net::LadderKindFacts& kind, GroundHost& host, const DeskServices& services,
                     std::string name)
    : number_(number), ladder_(kind.levels), host_(host), services_(services), name_(std::move(name)),
      book_(kind.levels)
{
    // Level L has Levels + 1 - L desks, so three levels give 3 + 2 + 1 = 6. desks_, decisions_ and
    // lone_ each get one entry per ladder desk, pushed in the same loop.
    for (int level = 1; level <= ladder_.Levels(); ++level) {
        const uint8_t gameType = net::Ladder::GameTypeOf(kind.kind, level);
        for (int d = 1; d <= ladder_.Levels() + 1 - level; ++d) {
            // Each desk plays the game of its own level and reports to this object as its
            // DeskHost.
            desks_.push_back(std::make_unique<Desk>(U8(ladder_.DeskNumber(level, d)), net::Ladder::kSeats,
                                                    net::FindGame(gameType), static_cast<DeskHost&>(*this), services,
                                                    name_, Desk::Kind::Ladder));
            decisions_.push_back({std::make_unique<Alarm>(services.clock)});
            lone_.push_back({0, std::make_unique<Alarm>(services.clock)});
        }
    }
}

EntryDesk::~EntryDesk()
{
    // Desks go first: a running session talks to its seats until it is gone.
    decisions_.clear();
    lone_.clear();
    desks_.clear();
}

void EntryDesk::Ignored(const std::string& what) const
{
    LogLine(Cat(name_, ": ignored ", what));
}

net::LadderState EntryDesk::State() const
{
    // Queue places are read only from level 2 upwards. A booked place whose player is no longer a
    // member stays empty in the snapshot.
    net::LadderState state = net::LadderState::Empty(ladder_.Levels());
    for (size_t g = 0; g < desks_.size(); ++g)
        state.desks[g] = desks_[g]->Record();
    for (int level = 2; level <= ladder_.Levels(); ++level)
        for (int place = 1; place <= net::Ladder::kQueuePlaces; ++place)
            if (const auto m = members_.find(book_.InQueue(level, place)); m != members_.end())
                state.queue[static_cast<size_t>(ladder_.QueuePlace(level, place) - 1)] = {m->second.who->Entry().player, 0, 1};
    return state;
}

void EntryDesk::Join(Participant& who)
{
    // A full ladder answers DeskFull and creates no member record.
    if (!book_.HasRoom())
        return who.Deliver(DeskMsgFrame(net::DeskMsg::DeskFull));
    // Tags cycle through 1..255 and skip 0: after 255 comes 255 % 255 + 1 = 1. Later queue and
    // position messages must echo the tag.
    lastTag_ = U8(lastTag_ % 255 + 1);
    members_[who.Key()] = Member{&who, lastTag_, nullptr};
    // The joiner gets the snapshot before Apply runs, so the events of his own placement arrive
    // after it.
    who.Deliver(DeskMsgFrame(net::DeskMsg::Seated, net::Encoded(net::ChallengeJoined{lastTag_, State()})));
    Apply(book_.Join(who.Key()));
}

void EntryDesk::OnDeskMsg(Participant& from, uint8_t subChannel, const net::RecordView& record)
{
    const auto it = members_.find(from.Key());
    const auto at = book_.Find(from.Key());
    // A sender must be both a member and in the book.
    if (it == members_.end() || !at)
        return Ignored("a message from a player not on the ladder");
    Member& m = it->second;
    // A nonzero sub-channel carries game bytes. They are accepted only from a seated player on his
    // own desk's number, and they are forwarded with his seat.
    if (subChannel != 0) {
        if (at->desk == 0 || subChannel != ladder_.DeskNumber(at->level, at->desk))
            return Ignored("a game message for another ladder desk");
        return DeskOf(at->level, at->desk).OnGameMsg(U8(at->seat), record);
    }
    const net::ByteReader data = record.Data();
    const uint8_t id = record.Id();
    if (id == net::DeskMsg::LeaveQueue) {
        const auto q = net::QueuePosition::Decode(data);
        // One waiting for a place beyond the queues knows no level or place of his own.
        const bool placed = at->place != 0;
        // The tag is always checked. Level and place are checked only for a sender who holds a
        // queue place, and a seated sender cannot leave a queue.
        if (data.Size() < q.Size() || at->desk != 0 || q.joinTag != m.tag
            || (placed && (q.level != at->level || q.place != at->place)))
            return Ignored("a queue exit not matching the sender's place");
        return Quit(from.Key());
    }
    // Every other desk message must carry a position that matches the book exactly: level, desk,
    // seat and tag.
    const auto p = net::LadderPosition::Decode(data);
    if (data.Size() < p.Size() || at->desk == 0 || p.joinTag != m.tag || p.level != at->level || p.desk != at->desk
        || p.seat != at->seat)
        return Ignored(Cat("desk message ", static_cast<int>(id), " not matching the sender's place"));
    switch (id) {
    case net::DeskMsg::LeaveSeat:
    case net::DeskMsg::ForcedExit:
        return Quit(from.Key());
    case net::DeskMsg::GameRunning:
        // GameRunning is the seat's answer to the game start.
        return DeskOf(at->level, at->desk).Answer(p.seat);
    default:
        // 25 among them: a ladder game asks for no confirmations.
        return Ignored(Cat("desk message ", static_cast<int>(id), " at a ladder desk"));
    }
}

void EntryDesk::Leave(Participant& who)
{
    if (members_.contains(who.Key()))
        Quit(who.Key());
}

void EntryDesk::Unanswered(uint8_t desk, uint8_t seat)
{
    // A robot has no member record, so a silent robot is taken off through the book directly. A
    // silent human quits as on a forced exit.
    const auto pos = ladder_.PosOf(desk);
    const LadderPlayer silent = book_.At(pos->level, pos->desk, seat);
    if (IsRobot(silent))
        return Apply(book_.Leave(silent));
    if (members_.contains(silent))
        Quit(silent);
}

void EntryDesk::Quit(LadderPlayer key)
{
    // A decided but unsettled game at his desk is settled first, so its winner gets his points and
    // placement before anyone leaves.
    if (const auto at = book_.Find(key); at && at->desk != 0) {
        const auto g = U8(ladder_.DeskNumber(at->level, at->desk));
        if (decisions_[g - 1].settle->Pending())
            SettleDecided(g);
    }
    // Settling may have put him out (lost, or every level passed).
    const auto it = members_.find(key);
    if (it == members_.end())
        return;
    // The book is read again, because settling may have moved him.
    const auto at = book_.Find(key);
    if (at && at->desk != 0) {
        Desk& desk = DeskOf(at->level, at->desk);
        const LadderPlayer stays = book_.OpponentOf(key);
        // A forfeit needs a running game and an opponent still seated.
        const bool forfeit = desk.InGame() && stays != 0;
        desk.Leave(U8(at->seat));
        // The member's seat object is dropped only after the desk has let it go.
        it->second.seat.reset();
        if (forfeit) {
            // On a forfeit the staying opponent is settled as the winner, and the book's Leave is
            // not called on this path.
            Settle(at->level, at->desk, stays);
            members_.erase(key);
            return;
        }
    }
    Apply(book_.Leave(key));
    members_.erase(key);
}

void EntryDesk::BoutDecided(uint8_t desk, const net::BoutResult& result)
{
    Desk& d = *desks_[desk - 1];
    // A drawn bout (both flags equal) starts the next bout at once, since ladder desks have no
    // confirmations.
    if (result.masterWon == result.clientWon)
        return d.NextBout();
    Decision& decision = decisions_[desk - 1];
    // Seat 1 is the master and seat 2 the client.
    decision.winnerSeat = result.masterWon ? 1 : 2;
    // Settled after the session's own frame: settling ends the game and frees its seats.
    decision.settle->Set(std::chrono::milliseconds(0), [this, desk] { SettleDecided(desk); });
}

void EntryDesk::SettleDecided(uint8_t desk)
{
    // Clearing the alarm means a direct call from Quit is not followed by a second settle when the
    // alarm fires.
    decisions_[desk - 1].settle->Clear();
    const auto pos = ladder_.PosOf(desk);
    const LadderPlayer winner = book_.At(pos->level, pos->desk, decisions_[desk - 1].winnerSeat);
    // An empty winning seat leaves nothing to settle.
    if (winner == 0)
        return;
    desks_[desk - 1]->EndGame();
    Settle(pos->level, pos->desk, winner);
}

void EntryDesk::Settle(int level, int desk, LadderPlayer winner)
{
    // A robot winner gets no points, and its decision passes false as the last argument.
    if (IsRobot(winner))
        return Apply(book_.Decide(level, desk, winner, false));
    Member& m = members_.at(winner);
    // With the default options on a four-level ladder, winning level 2 earns 5 * 2 = 10, and
    // winning level 4 earns 20 + 50 = 70.
    int32_t points = services_.options.pointsLevel * level;
    if (level == ladder_.Levels())
        points += services_.options.pointsAllLevels;
    // Points go through the member's LadderSeat and only while he still holds one.
    if (m.seat)
        m.seat->AddPoints(points, 0);
    Apply(book_.Decide(level, desk, winner));
}

void EntryDesk::Apply(const std::vector<LadderEvent>& events)
{
    using Kind = LadderEvent::Kind;
    for (const LadderEvent& e : events) {
        if (IsRobot(e.player)) {
            ApplyRobot(e);
            continue;
        }
        // Events for players who are no longer members are skipped. This includes later events in
        // the same batch for a player who was just erased as Lost or Passed.
        const auto it = members_.find(e.player);
        if (it == members_.end())
            continue;
        Member& m = it->second;
        switch (e.kind) {
        case Kind::SeatTaken:
            // The member owns the LadderSeat, and the desk is given it by reference.
            m.seat = std::make_unique<LadderSeat>(*m.who, services_.ledger, U8(e.level), U8(e.desk), U8(e.seat));
            DeskOf(e.level, e.desk).Sit(*m.seat, U8(e.seat));
            break;
        case Kind::SeatFreed:
            DeskOf(e.level, e.desk).Leave(U8(e.seat));
            m.seat.reset();
            break;
        case Kind::QueueTaken:
            // Everyone hears that the queue place is taken, with the player's entry; the player
            // himself also gets Queued.
            ToAll(net::DeskMsg::QueueJoined,
                  net::Encoded(net::QueueNotice{U8(e.level), U8(e.place), {m.who->Entry().player, 0, 1}}));
            m.who->Deliver(DeskMsgFrame(net::DeskMsg::Queued, net::Encoded(net::QueueNotice{U8(e.level), U8(e.place), {}})));
            break;
        case Kind::QueueFreed:
            ToAll(net::DeskMsg::QueueLeft, net::Encoded(net::QueueNotice{U8(e.level), U8(e.place), {}}));
            break;
        case Kind::Wait:
            m.who->Deliver(DeskMsgFrame(net::DeskMsg::PleaseWait));
            break;
        case Kind::Lost: {
            const uint8_t level[] = {U8(e.level)};
            m.who->Deliver(DeskMsgFrame(net::DeskMsg::Lost, level));
            members_.erase(it);
            break;
        }
        case Kind::Passed:
            m.who->Deliver(DeskMsgFrame(net::DeskMsg::AllPassed));
            members_.erase(it);
            break;
        }
    }
    // Any batch can change who sits alone, so the lone seats are checked after each one.
    WatchLoneSeats();
}

void EntryDesk::ApplyRobot(const LadderEvent& e)
{
    if (e.kind == LadderEvent::Kind::SeatTaken) {
        Desk& desk = DeskOf(e.level, e.desk);
        // Taking a seat replaces any earlier RobotSeat stored under the same key.
        auto& robot = robots_[e.player];
        // Robots are numbered from 1: the key kFirstRobot gives 1, and kFirstRobot + 1 gives 2.
        robot = std::make_unique<RobotSeat>(static_cast<int>(e.player - kFirstRobot) + 1, 0, desk, U8(e.seat), services_);
        desk.Sit(*robot, U8(e.seat));
    } else if (e.kind == LadderEvent::Kind::SeatFreed) {
        DeskOf(e.level, e.desk).Leave(U8(e.seat));
        robots_.erase(e.player);
    }
}

void EntryDesk::WatchLoneSeats()
{
    for (int level = 1; level <= ladder_.Levels(); ++level)
        for (int d = 1; d <= ladder_.Levels() + 1 - level; ++d) {
            const LadderPlayer a = book_.At(level, d, 1), b = book_.At(level, d, 2);
            // Exactly one seat must be taken, and not by a robot. Since the other key is 0, a | b
            // is the sitter: a = 0 and b = 7 give 7.
            const LadderPlayer alone = (a == 0) != (b == 0) && !IsRobot(a | b) ? (a | b) : 0;
            LoneSeat& lone = lone_[static_cast<size_t>(ladder_.DeskNumber(level, d) - 1)];
            // While the same player stays alone, his running wait is left alone. A change of
            // sitter restarts the wait.
            if (alone == lone.alone)
                continue;
            lone.alone = alone;
            if (alone == 0) {
                lone.robotWait->Clear();
                continue;
            }
            // When the alarm fires, the incremented counter gives the robot a key not used before
            // on this ladder, and the book places it.
            lone.robotWait->Set(services_.options.ladderRobotWait,
                                [this, alone] { Apply(book_.SeatRobot(alone, ++lastRobot_)); });
        }
}

void EntryDesk::ToAll(uint8_t id, std::span<const uint8_t> data)
{
    // The frame is built once and delivered to every member.
    const OutFrame frame = DeskMsgFrame(id, data);
    for (const auto& [key, m] : members_)
        m.who->Deliver(frame);
}

void EntryDesk::SeatTaken(uint8_t desk, uint8_t seat, const net::SeatEntry& entry)
{
    const auto pos = ladder_.PosOf(desk);
    ToAll(net::DeskMsg::LadderSeatTaken, net::Encoded(net::LadderSeatNotice{U8(pos->level), U8(pos->desk), seat, entry}));
}

void EntryDesk::SeatFreed(uint8_t desk, uint8_t seat)
{
    const auto pos = ladder_.PosOf(desk);
    ToAll(net::DeskMsg::LadderSeatFreed, net::Encoded(net::LadderSeatNotice{U8(pos->level), U8(pos->desk), seat, {}}));
}

void EntryDesk::GameStarted(uint8_t desk)
{
    const auto pos = ladder_.PosOf(desk);
    const uint8_t at[] = {U8(pos->level), U8(pos->desk)};
    ToAll(net::DeskMsg::LadderGameStarted, at);
    // running_ counts games across all ladder desks. The room is told only when the count goes
    // from 0 to 1 and from 1 back to 0.
    if (running_++ == 0) {
        const uint8_t entry[] = {number_};
        host_.Broadcast(MakeOutFrame(net::MsgRecord::Build(net::RoomMsg::GameStarted, entry)));
    }
}

void EntryDesk::GameEnded(uint8_t desk)
{
    const auto pos = ladder_.PosOf(desk);
    const uint8_t at[] = {U8(pos->level), U8(pos->desk)};
    ToAll(net::DeskMsg::LadderGameEnded, at);
    if (--running_ == 0) {
        const uint8_t entry[] = {number_};
        host_.Broadcast(MakeOutFrame(net::MsgRecord::Build(net::RoomMsg::GameEnded, entry)));
    }
}

} // namespace server
