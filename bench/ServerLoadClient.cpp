/*
 * One simulated player of the load bench. It connects to the lobby from its own local address and
 * logs in. A lobby-only player (room 0) stops there; every other player connects to its room, logs
 * in again, and then chats, plays at a desk or climbs a ladder. Each step is a callback on the
 * shared io_context: Connect leads to ReadFrames, which splits the byte stream into frames and
 * passes them to OnLobby or OnRoom, and OnRoom passes desk messages on to OnDesk and OnLadder.
 * Every handler captures shared_from_this, so Start needs the object already owned by a
 * shared_ptr. The players of one desk share a DeskTiming entry in stats_.desks, found through
 * setup_.timing.
 */
#include "ServerLoadClient.h"

#include "server/DuelTable.h"

#include "net/BoutResult.h"
#include "net/ByteReader.h"
#include "net/ByteWriter.h"
#include "net/ChatRecord.h"
#include "net/DeskBytes.h"
#include "net/FindChoice.h"
#include "net/Games.h"
#include "net/Envelope.h"
#include "net/Ladder.h"
#include "net/LadderPosition.h"
#include "net/LoginRequest.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/PlayerRecord.h"

#include <asio/connect.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <random>

namespace {
// Steady-clock microseconds. Chat lines carry this value as their text, and latencies subtract it,
// so every figure uses one clock within the process.
int64_t NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The master's duel card that beats the client's card 2.
uint8_t BeatsTwo(const net::GameFacts& g)
{
    // Returns the first master card m whose outcome against the client's card 2 (column 1) is 1.
    // If no card has that outcome, it falls back to card 1.
    const server::DuelTable& t = *server::DuelTable::Find(g.gameType);
    for (uint8_t m = 1; m <= g.choices; ++m)
        if (t.outcome[m - 1][1] == 1)
            return m;
    return 1;
}
} // namespace

// seat_ and gameType_ start from the setup, but a ladder placement in OnLadder overwrites them.
ServerLoadClient::ServerLoadClient(asio::io_context& io, Setup setup, LoadStats& stats)
    : io_(io), setup_(std::move(setup)), stats_(stats), lobby_(io), room_(io), timer_(io), seat_(setup_.seat),
      gameType_(setup_.gameType)
{
}

void ServerLoadClient::Start()
{
    // The login goes out before the read loop is armed. The carry buffer is this client's own, so
    // a partial frame waits there for the rest.
    Connect(lobby_, setup_.lobbyPort, [self = shared_from_this()] {
        self->SendLogin();
        self->ReadFrames(self->lobby_, self->lobbyCarry_, &ServerLoadClient::OnLobby);
    });
}

void ServerLoadClient::SendLogin()
{
    net::LoginRequest login;
    login.name.Set(setup_.name);
    // With no password given, the name is the password. The bench stores each p-account's hash
    // made from its own name, and storm players pass "storm".
    login.password.Set(setup_.password.empty() ? setup_.name : setup_.password);
    login.address.Set(setup_.local);
    Write(lobby_, net::BuildLobbyEnvelope(net::EnvelopeKind::Lobby,
        net::MsgRecord::Build(net::LobbyMsg::LoginRequest, net::Encoded(login)).Bytes()));
}

void ServerLoadClient::Stop()
{
    // stopped_ is set before the sockets close. Closing aborts the pending waits, which then end
    // quietly, and Lost no longer counts this client.
    stopped_ = true;
    asio::error_code ec;
    timer_.cancel();
    lobby_.close(ec);
    room_.close(ec);
}

void ServerLoadClient::Connect(asio::ip::tcp::socket& s, uint16_t port, std::function<void()> then)
{
    const auto local = asio::ip::tcp::endpoint(asio::ip::make_address(setup_.local), 0);
    s.open(asio::ip::tcp::v4());
    // Only the room socket of a slow reader gets the small receive buffer, set before connecting.
    if (&s == &room_ && setup_.roomReceiveBuffer > 0)
        s.set_option(asio::socket_base::receive_buffer_size(setup_.roomReceiveBuffer));
    // Binding to the 127.x address of setup_.local, with any port, makes the server see each
    // player's own address.
    s.bind(local);
    s.async_connect({asio::ip::make_address("127.0.0.1"), port},
        [self = shared_from_this(), &s, then = std::move(then)](const asio::error_code& ec) {
            if (ec) {
                self->Lost();
                return;
            }
            asio::error_code nonBlocking;
            s.non_blocking(true, nonBlocking); // reads take what is there and never wait
            then();
        });
}

// Reads what has arrived into the one buffer of the clients' thread and hands on every
// whole frame, so a busy room costs one read per wake-up rather than two per frame.
void ServerLoadClient::ReadFrames(asio::ip::tcp::socket& s, std::vector<uint8_t>& carry, OnFrame on)
{
    // Waits for readability instead of reading into a per-client buffer. The read goes into one
    // static buffer shared by all clients on this thread, and the bytes are copied into carry
    // before the handler returns.
    s.async_wait(asio::socket_base::wait_read, [self = shared_from_this(), &s, &carry, on](const asio::error_code& ec) {
        // Cancel or close (Stop, StopReading) ends the loop without counting a lost connection.
        if (ec == asio::error::operation_aborted)
            return;
        if (ec)
            return self->Lost();
        static std::array<uint8_t, 65536> buffer;
        asio::error_code readError;
        const size_t n = s.read_some(asio::buffer(buffer), readError);
        // A would-block answer is a wake-up with nothing to read: n is then 0 and nothing is
        // appended.
        if (readError && readError != asio::error::would_block && readError != asio::error::try_again)
            return self->Lost();
        carry.insert(carry.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        size_t at = 0;
        // Each frame is a 4-byte length followed by that many bytes. For example, if carry holds
        // 17 bytes and the first length is 10, the handler gets bytes 4 to 13, at becomes 14, and
        // the last 3 bytes stay for the next read.
        while (carry.size() - at >= 4) {
            const uint32_t length = net::ByteReader(std::span(carry).subspan(at)).U32(0);
            if (carry.size() - at - 4 < length)
                break;
            ((*self).*on)(std::span(carry).subspan(at + 4, length));
            at += 4 + length;
        }
        carry.erase(carry.begin(), carry.begin() + static_cast<std::ptrdiff_t>(at));
        // The lobby loop runs until Stop. The room loop also ends when StopReading clears
        // readingRoom_.
        if (!self->stopped_ && (&s != &self->room_ || self->readingRoom_))
            self->ReadFrames(s, carry, on);
    });
}

void ServerLoadClient::Write(asio::ip::tcp::socket& s, std::vector<uint8_t> bytes)
{
    // The shared_ptr held by the completion handler keeps the bytes alive until the write
    // finishes. Write errors are ignored, and the read loop notices a lost connection.
    auto owned = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    asio::async_write(s, asio::buffer(*owned), [owned](const asio::error_code&, size_t) {});
}

void ServerLoadClient::OnLobby(Frame f)
{
    if (f.empty())
        return;
    if (f[0] == net::LobbyMsg::LoginRefused) {
        // Only lobby-only (storm) players count refusals, but every refused player tries again.
        if (setup_.room == 0)
            ++stats_.refusals;
        // Too many logins waiting for the hash pool (reason 3): try again shortly.
        timer_.expires_after(std::chrono::seconds(1));
        timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec)
                self->SendLogin();
        });
        return;
    }
    if (f[0] != net::LobbyMsg::LoginAccepted)
        return;
    // A storm player's work ends at the accepted login, and its lobby connection stays open.
    if (setup_.room == 0) {
        ++stats_.lobbyOnly;
        return;
    }
    // After the lobby accepts, the room socket connects, sends the room login and starts its own
    // read loop.
    Connect(room_, setup_.roomPort, [self = shared_from_this()] {
        net::PlayerRecord me;
        me.name.Set(self->setup_.name);
        self->Write(self->room_, net::BuildRoomEnvelope(self->setup_.room, net::Channel::Room,
            net::MsgRecord::Build(net::RoomMsg::Login, net::Encoded(me)).Bytes()));
        self->ReadFrames(self->room_, self->roomCarry_, &ServerLoadClient::OnRoom);
    });
}

void ServerLoadClient::OnRoom(Frame f)
{
    if (f.empty())
        return;
    // Players with a desk go to a ladder or sit at their desk with seat setup_.seat. Chat players
    // have desk 0 and fall through to the chat branch.
    if (f[0] == net::RoomMsg::LoginAccepted && setup_.desk != 0) {
        ++stats_.inRoom;
        if (setup_.ladderKind != 0)
            return JoinLadder();
        const uint8_t sit[] = {1, setup_.seat};
        Desk(0, net::DeskMsg::Sit, sit);
    } else if (f[0] == net::RoomMsg::Desk && setup_.desk != 0) {
        OnDesk(f);
    } else if (f[0] == net::RoomMsg::LoginAccepted) {
        ++stats_.inRoom;
        // A random phase, so the room's lines spread over the interval.
        static std::mt19937 random(7);
        // The generator is shared by all clients and seeded with 7, so the phases repeat from run
        // to run.
        timer_.expires_after(std::chrono::milliseconds(random() % setup_.interval.count()));
        timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec)
                self->Talk();
        });
    } else if (f[0] == net::RoomMsg::Chat && stats_.measuring) {
        // The chat record starts at byte 8 of the frame. Its text is the sender's NowUs, so each
        // delivery adds one latency sample, taken only while measuring.
        const net::ChatRecord line = net::ChatRecord::Decode(net::ByteReader(f).From(8));
        ++stats_.delivered;
        stats_.latencyUs.push_back(NowUs() - std::stoll(line.text));
    }
}

void ServerLoadClient::StopReading()
{
    // Clearing readingRoom_ stops the room read loop from re-arming and stops Talk. The cancel
    // aborts the read wait that is pending now.
    readingRoom_ = false;
    asio::error_code ec;
    room_.cancel(ec);
    const auto since = std::chrono::steady_clock::now();
    // A reset shows as an error on the socket without anything read.
    room_.async_wait(asio::socket_base::wait_error, [self = shared_from_this(), since](const asio::error_code& waitError) {
        if (waitError)
            return;
        ++self->stats_.slowDropped;
        const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
        // The largest wait over all slow readers gives the reported time of the last drop.
        self->stats_.slowDropSeconds = std::max(self->stats_.slowDropSeconds, after);
    });
}

void ServerLoadClient::Talk()
{
    if (stopped_ || !readingRoom_)
        return;
    // Lines are sent during the warm-up too, but only those sent in the window are counted.
    if (stats_.measuring)
        ++stats_.sent;
    const net::ChatRecord line{1, 0, 0, std::to_string(NowUs())};
    Write(room_, net::BuildRoomEnvelope(setup_.room, net::Channel::Room,
        net::MsgRecord::Build(net::RoomMsg::Chat, net::Encoded(line)).Bytes()));
    timer_.expires_after(setup_.interval);
    timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (!ec)
            self->Talk();
    });
}

void ServerLoadClient::Desk(uint8_t subChannel, uint8_t id, std::span<const uint8_t> data)
{
    // The record is wrapped with this player's desk number and the sub-channel, then sent on the
    // room's desk channel.
    const net::MsgRecord record = net::MsgRecord::Build(id, data);
    Write(room_, net::BuildRoomEnvelope(setup_.room, net::Channel::Desk,
        net::DeskBytes::Build(setup_.desk, subChannel, record.Bytes())));
}

void ServerLoadClient::JoinLadder()
{
    // A ladder join is a Sit with no data: the server picks the place.
    Desk(0, net::DeskMsg::Sit, {});
}

// Returns true when it handled the message; false leaves game messages to OnDesk. The desk message
// id is at byte 8 and its data starts at byte 16.
bool ServerLoadClient::OnLadder(const net::ByteReader& r)
{
    const auto now = NowUs();
    switch (r.U8(8)) {
    case net::DeskMsg::Seated:
        // The join tag is kept so GameStarting can echo it back in the LadderPosition.
        joinTag_ = r.U8(16);
        return true;
    case net::DeskMsg::DeskFull:
        // A full desk is retried every 100 ms until the client stops.
        timer_.expires_after(std::chrono::milliseconds(100));
        timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec && !self->stopped_)
                self->JoinLadder();
        });
        return true;
    // A placement gives a new level, desk and seat. Those decide the game type and the game
    // channel that SendChoice uses, and the placement then falls through to time the step from the
    // decided game.
    case net::DeskMsg::Placed: {
        level_ = r.U8(16);
        ladderDesk_ = r.U8(17);
        seat_ = r.U8(18);
        const net::LadderKindFacts& kind = *net::FindLadderKind(setup_.ladderKind);
        gameType_ = net::Ladder::GameTypeOf(kind.kind, level_);
        gameChannel_ = static_cast<uint8_t>(net::Ladder(kind.levels).DeskNumber(level_, ladderDesk_));
        if (stats_.measuring)
            ++stats_.placements;
    }
        [[fallthrough]];
    case net::DeskMsg::Queued:
        // decidedUs_ is set only when this player won a decided bout, so only a winner's next 61
        // or 63 adds a sample. Clearing it keeps later messages from adding another.
        if (stats_.measuring && decidedUs_ != 0)
            stats_.latencyUs.push_back(now - decidedUs_);
        decidedUs_ = 0;
        return true;
    case net::DeskMsg::Lost:
    case net::DeskMsg::AllPassed:
        // Through the last level: no next place to time.
        decidedUs_ = 0;
        JoinLadder();
        return true;
    default:
        return false;
    }
}

void ServerLoadClient::OnDesk(Frame f)
{
    // The game message id is at byte 16, and a bout result starts at byte 24.
    const net::ByteReader r(f);
    const bool ladder = setup_.ladderKind != 0;
    if (ladder && OnLadder(r))
        return;
    const uint8_t seat[] = {seat_};
    switch (r.U8(8)) {
    case net::DeskMsg::GameStarting:
        if (ladder)
            return Desk(0, net::DeskMsg::GameRunning, net::Encoded(net::LadderPosition{joinTag_, level_, ladderDesk_, seat_}));
        // At a common desk, the answer to GameStarting carries only the seat.
        return Desk(0, net::DeskMsg::GameRunning, seat);
    case net::DeskMsg::Game:
        break;
    default:
        return;
    }
    switch (r.U8(16)) {
    case net::GameMsg::FirstBout:
    case net::GameMsg::NextBout:
        // Each bout's turn count starts again, and the first pick goes out at once (or at its slot
        // when paced).
        turnInBout_ = 0;
        return Choose();
    case net::GameMsg::TurnResult: {
        if (ladder) {
            if (++turnInBout_ < net::FindGame(gameType_)->turnsPerBout)
                Choose();
            return;
        }
        // Both players of a desk update this entry. The parity of turn_ keeps turn k's results
        // apart from turn k+1's. For turn 4 (parity 0), received[0] goes to 1 and then to 2. The
        // second receiver counts the turn and records the time since lastSentUs[0], then resets
        // both fields for turn 6.
        DeskTiming& t = stats_.desks[setup_.timing];
        const size_t parity = turn_++ % 2;
        if (++t.received[parity] == 2) {
            if (stats_.measuring) {
                ++stats_.turns;
                stats_.latencyUs.push_back(NowUs() - t.lastSentUs[parity]);
            }
            t.lastSentUs[parity] = 0;
            t.received[parity] = 0;
        }
        // The next turn, unless this one ended the bout (10 follows, then 7).
        if (++turnInBout_ < net::FindGame(setup_.gameType)->turnsPerBout)
            Choose();
        return;
    }
    case net::GameMsg::BoutOver: {
        // A common desk asks for the next bout at once.
        if (!ladder)
            return Desk(0, net::DeskMsg::NextBout, seat);
        // No confirmations at a ladder desk: a decided bout decides the game.
        const net::BoutResult result = net::BoutResult::Decode(r.From(24));
        // A bout counts as decided when exactly one side won. Seat 1 is the master, so this player
        // records the time only if it is the winner.
        if (result.masterWon != result.clientWon && (seat_ == 1) == (result.masterWon != 0))
            decidedUs_ = NowUs();
        return;
    }
    default:
        return;
    }
}

void ServerLoadClient::Choose()
{
    // Unpaced desks and ladders choose at once.
    if (setup_.turnPeriod.count() == 0 || setup_.ladderKind != 0)
        return SendChoice();
    // Both players of a desk count the same turns, so they share its slots: turn k is
    // due k periods after the first slot. A turn that comes late is chosen at once.
    const int64_t period = setup_.turnPeriod.count();
    int64_t& first = stats_.desks[setup_.timing].firstSlotUs;
    // The first player of the desk to get here sets the first slot: the earliest paceStartUs +
    // turnPhase + k·period not before now. With a period of 1000 µs, a phase of 250 and since =
    // 2600, k = 3, so first = paceStartUs + 3250.
    if (first == 0) {
        const int64_t since = NowUs() - stats_.paceStartUs - setup_.turnPhase.count();
        first = stats_.paceStartUs + setup_.turnPhase.count() + (since + period - 1) / period * period;
    }
    // turn_ counts the turn results this player has received, across bouts, so turn k is due k
    // periods after the first slot.
    const int64_t due = first + static_cast<int64_t>(turn_) * period;
    const int64_t wait = due - NowUs();
    if (wait <= 0)
        return SendChoice();
    timer_.expires_after(std::chrono::microseconds(wait));
    timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (!ec && !self->stopped_)
            self->SendChoice();
    });
}

void ServerLoadClient::SendChoice()
{
    // Picks that never end a hide or find bout early (the master hides the target at
    // its own position, the client looks at position 2), and duels that nobody wins at
    // a common desk but the master wins at a ladder desk (a drawn ladder bout is played
    // again).
    const net::GameFacts& g = *net::FindGame(gameType_);
    const bool master = seat_ == 1;
    std::vector<uint8_t> data;
    if (master && g.family == net::GameFamily::Find)
        data = net::Encoded(net::FindChoice{g.targetItem, {1, 2, 3, 4}});
    else if (master && g.family == net::GameFamily::Duel && setup_.ladderKind != 0)
        data = g.EncodePick(BeatsTwo(g));
    else
        data = g.EncodePick(master ? (g.family == net::GameFamily::Duel ? 2 : g.targetItem) : 2);
    if (setup_.ladderKind == 0) {
        DeskTiming& t = stats_.desks[setup_.timing];
        // The later of the two players' sends for this parity is kept. The turn latency then runs
        // from the turn's last choice, whichever player sent it.
        int64_t& sent = t.lastSentUs[turn_ % 2];
        sent = std::max(sent, NowUs());
    }
    // gameChannel_ is the sub-channel of the game messages. At a ladder desk it comes from the
    // latest placement.
    Desk(gameChannel_, master ? net::GameMsg::MasterChoice : net::GameMsg::ClientChoice, data);
}

void ServerLoadClient::Lost()
{
    // Each client counts as lost at most once. Setting stopped_ also stops the timer-driven steps
    // (Talk, the paced and ladder retries) and the re-arming of the read loops.
    if (!stopped_) {
        stopped_ = true;
        ++stats_.lost;
    }
}
