#pragma once
// One simulated player for the load benchmark: a lobby connection and a room
// connection from its own 127.x address, chatting one line every interval. Every chat
// line carries its send time, so each receiver measures the delivery latency. A player
// given a desk plays there instead: a choice the moment a turn begins (robot speed) or
// on its desk's schedule of one turn per period, a confirmation the moment a bout ends.
// A climber joins the ladder of an entry desk instead, plays each level's game at robot
// speed (the master always wins it), and joins again when he is out or through.
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "net/ByteReader.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The two players of a desk share this: when each turn's last choice went out, and
// how many of them have its result. A player is at most one turn ahead of the other.
struct DeskTiming {
    std::array<int64_t, 2> lastSentUs{};
    std::array<int, 2> received{};
    int64_t firstSlotUs = 0; // when a paced desk's first turn was due (0: not yet)
};

struct LoadStats {
    uint64_t sent = 0;
    uint64_t delivered = 0;
    uint64_t lost = 0;       // connections closed under the player
    uint64_t inRoom = 0;
    uint64_t lobbyOnly = 0;  // players of the login storm that got in
    uint64_t refusals = 0;   // logins answered "try again" (reason 3)
    uint64_t slowDropped = 0; // players who stopped reading and were dropped
    double slowDropSeconds = 0; // the longest a dropped one went unread first
    std::vector<int64_t> latencyUs;
    bool measuring = false;
    std::vector<DeskTiming> desks;
    uint64_t turns = 0;              // results received by both players
    uint64_t placements = 0;         // 61 received by climbers
    int64_t paceStartUs = 0;         // paced desks count their periods from here
};

class ServerLoadClient : public std::enable_shared_from_this<ServerLoadClient> {
public:
    struct Setup {
        std::string name;
        std::string local;     // 127.x.y.z
        uint16_t lobbyPort = 0;
        uint16_t roomPort = 0;
        uint32_t room = 0;     // 0: log in to the lobby only
        std::chrono::milliseconds interval{2000};
        std::string password;  // the name when empty
        int roomReceiveBuffer = 0; // > 0: a small window towards the room (a peer that may hang)
        uint8_t desk = 0;      // > 0: plays at this desk of the room instead of chatting
        uint8_t seat = 0;
        size_t timing = 0;     // its desk's entry in LoadStats::desks
        uint8_t gameType = 0;
        // > 0: one turn per period at the desk, its slots this far into each period
        // (measured from the clients' common start), whatever the server's pace.
        std::chrono::microseconds turnPeriod{0};
        std::chrono::microseconds turnPhase{0};
        uint8_t ladderKind = 0; // > 0: `desk` is an entry desk of a room of this kind
    };

    ServerLoadClient(asio::io_context& io, Setup setup, LoadStats& stats);
    void Start();
    void Stop();
    // Reads nothing more from the room (and says nothing more): a peer that hangs.
    void StopReading();

private:
    using Frame = std::span<const uint8_t>;
    using OnFrame = void (ServerLoadClient::*)(Frame);
    void Connect(asio::ip::tcp::socket& s, uint16_t port, std::function<void()> then);
    void ReadFrames(asio::ip::tcp::socket& s, std::vector<uint8_t>& carry, OnFrame on);
    void Write(asio::ip::tcp::socket& s, std::vector<uint8_t> bytes);
    void SendLogin();
    void OnLobby(Frame f);
    void OnRoom(Frame f);
    void Talk();
    void Lost();
    void Desk(uint8_t subChannel, uint8_t id, std::span<const uint8_t> data);
    void OnDesk(Frame f);
    // A climber's own desk messages (2, 3, 61-64); false for the others.
    bool OnLadder(const net::ByteReader& r);
    void JoinLadder();
    void Choose();
    void SendChoice();

    asio::io_context& io_;
    Setup setup_;
    LoadStats& stats_;
    asio::ip::tcp::socket lobby_;
    asio::ip::tcp::socket room_;
    asio::steady_timer timer_;
    std::vector<uint8_t> lobbyCarry_, roomCarry_; // a frame cut by a read
    bool stopped_ = false;
    bool readingRoom_ = true;
    uint64_t turn_ = 0; // turn results received
    int turnInBout_ = 0;
    // Where the game is: a common desk's seat, small desk 1 and game; a climber's change
    // with every placement.
    uint8_t seat_ = 0;
    uint8_t gameChannel_ = 1;
    uint8_t gameType_ = 0;
    uint8_t joinTag_ = 0;
    uint8_t level_ = 0, ladderDesk_ = 0;
    int64_t decidedUs_ = 0; // when this climber's last won game was decided (its 10)
};
