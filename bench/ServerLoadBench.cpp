// Room chat under load: morvane-server on one thread, N players on another, spread
// over the rooms of the built-in halls and over 127.x addresses. Each player sends one
// chat line every interval; the figures are taken over the measuring window.
//
//   server_load_bench [--clients 2000] [--per-room 100] [--seconds 20] [--interval-ms 2000]
//                     [--storm 0] [--hash-workers 2] [--client-sleep-us 0] [--slow 0]
//                     [--desks 0] [--turn-rate 0] [--ladders 0] [--db-dir /dev/shm]
//
// With --storm N, N more players log in to the lobby within one second, five seconds
// into the measuring window, with passwords at the interactive hash cost. The clients'
// thread polls its sockets without sleeping (one core is theirs); --client-sleep-us
// lets it sleep that long whenever nothing has arrived. With --slow N, N players of
// the first room stop reading five seconds into the window.
//
// With --desks N, 2N players play at N desks of the common rooms instead of chatting,
// at robot speed, and the figures are turns per second and the turn latency: from the
// last choice of a turn sent to its result received by both. The server's flood limit
// is lifted for them (a person plays a few choices a minute, these thousands).
// At robot speed every desk is always waiting, so the latency is mostly the queue of
// the other desks; --turn-rate R offers R turns/s instead, each desk one turn every
// N/R seconds on its own schedule, the desks' slots spread over that period.
//
// With --ladders N, 4N players climb the ladders of N entry desks of the first
// challenge room (初级闯关: three levels), four at each, at robot speed, joining again
// whenever they are out or through; no robot comes to a ladder. The figures are
// placements (61) per second and the latency from a won game's deciding 10 to the
// winner's next 61 or 63.
#include "ServerLoadClient.h"

#include "server/AccountStore.h"
#include "server/Cat.h"
#include "server/Log.h"
#include "server/PasswordHash.h"
#include "server/Server.h"

#include "net/Games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int Arg(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

// Room numbers and ports of the common halls, in the order the server listed them.
struct Target {
    uint16_t port;
    uint32_t room;
};

// CPU seconds a thread of this process has used so far, in user and in system mode.
struct CpuTimes {
    double user = 0;
    double system = 0;
};
CpuTimes ThreadCpu(pid_t tid)
{
    std::ifstream stat(server::Cat("/proc/self/task/", tid, "/stat"));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name (which may hold spaces): state is field 3, utime 14, stime 15.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    CpuTimes t;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            t.user = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        if (i == 15)
            t.system = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return t;
}

long RssKiB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long kib = 0;
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    if (f)
        std::fclose(f);
    return kib;
}

} // namespace

int main(int argc, char** argv)
{
    const int perRoom = Arg(argc, argv, "--per-room", 100);
    const int seconds = Arg(argc, argv, "--seconds", 20);
    const auto interval = std::chrono::milliseconds(Arg(argc, argv, "--interval-ms", 2000));
    const int storm = Arg(argc, argv, "--storm", 0);
    const int hashWorkers = Arg(argc, argv, "--hash-workers", 2);
    const int slow = std::min({Arg(argc, argv, "--slow", 0), perRoom, 30});
    const auto clientSleep = std::chrono::microseconds(Arg(argc, argv, "--client-sleep-us", 0));
    const int desks = Arg(argc, argv, "--desks", 0);
    const int ladders = std::min(Arg(argc, argv, "--ladders", 0), 100);
    const int clients = ladders > 0 ? 4 * ladders : desks > 0 ? 2 * desks : Arg(argc, argv, "--clients", 2000);
    const int turnRate = Arg(argc, argv, "--turn-rate", 0);
    const auto turnPeriod = std::chrono::microseconds(turnRate > 0 ? int64_t{1000000} * desks / turnRate : 0);
    server::SetLogQuiet(true);
    // Server and clients share this process: two descriptors per connection end.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    // In memory by default; --db-dir on a disk puts the store's syncs into the figures.
    std::string dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--db-dir") == 0)
            dir = argv[i + 1];
    const std::string db = server::Cat(dir, "/morvane-load-", getpid(), ".db");
    {
        std::string error;
        auto store = server::AccountStore::Open(db, error);
        if (!store) {
            std::cerr << error << "\n";
            return 1;
        }
        for (int i = 0; i < clients; ++i) {
            const std::string name = server::Cat("p", i);
            store->Add({name, server::HashPassword(name, server::HashCost::Test), 100, 0, server::AccountState::Active});
        }
        // One interactive hash serves every storm account: each check still costs its full price.
        const std::string stormHash = server::HashPassword("storm", server::HashCost::Interactive);
        for (int i = 0; i < storm; ++i)
            store->Add({server::Cat("s", i), stormHash, 0, 0, server::AccountState::Active});
    }
    // The slow readers come from an address of their own, whose connections get the
    // tests' small kernel buffers: the drop then comes after seconds, not megabytes.
    const std::string slowAddress = "127.3.0.1";
    if (slow > 0)
        setenv("MORVANE_TEST_SNDBUF", server::Cat("4096@", slowAddress).c_str(), 1);
    server::ServerOptions options;
    options.db = db;
    options.lobbyPort = 0;
    options.roomPortBase = 0;
    options.hashCost = server::HashCost::Test;
    options.roomCapacity = static_cast<size_t>(ladders > 0 ? clients : perRoom);
    options.quiet = true;
    options.hashWorkers = static_cast<size_t>(hashWorkers);
    options.games.robots = 0;
    options.games.ladderRobotWait = std::chrono::hours(24);
    if (desks > 0 || ladders > 0)
        options.limits.flood = {1e9, 1e9, 1000};
    server::Server srv(options);
    std::string error;
    if (!srv.Start(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    // "listening lobby=P rooms=P,P,..."; the first nine halls are the common ones.
    std::istringstream line(srv.ListeningLine().substr(std::strlen("listening lobby=")));
    uint16_t lobbyPort = 0;
    line >> lobbyPort;
    line.ignore(std::strlen(" rooms="));
    std::vector<Target> targets;
    std::string port;
    Target ladderRoom{};
    for (uint32_t hall = 1; std::getline(line, port, ','); ++hall)
        if (hall <= 9)
            for (uint32_t r = 1; r <= 3; ++r)
                targets.push_back({static_cast<uint16_t>(std::stoi(port)), hall * 100 + r});
        else if (hall == 10)
            ladderRoom = {static_cast<uint16_t>(std::stoi(port)), hall * 100 + 1};
    const long rssBefore = RssKiB();
    std::atomic<pid_t> serverTid{0};
    std::thread serverThread([&] {
        serverTid = gettid();
        srv.Run();
    });

    asio::io_context io;
    LoadStats stats;
    std::vector<std::shared_ptr<ServerLoadClient>> players;
    // Desks spread evenly over the 27 common rooms.
    const int desksPerRoom = (desks + static_cast<int>(targets.size()) - 1) / static_cast<int>(targets.size());
    stats.desks.resize(static_cast<size_t>(desks));
    stats.paceStartUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    for (int i = 0; i < clients; ++i) {
        const int desk = i / 2;
        const Target& t = ladders > 0 ? ladderRoom
                          : desks > 0 ? targets[static_cast<size_t>(desk / desksPerRoom)]
                                      : targets[static_cast<size_t>(i / perRoom) % targets.size()];
        // 30 players per address: well under the per-address limit of 64 connections.
        const std::string local = i < slow ? slowAddress : server::Cat("127.1.", i / 30 / 250, ".", i / 30 % 250 + 1);
        ServerLoadClient::Setup setup{server::Cat("p", i), local, lobbyPort, t.port, t.room, interval, {}, i < slow ? 1024 : 0};
        if (ladders > 0) {
            setup.desk = static_cast<uint8_t>(i / 4 + 1);
            setup.ladderKind = 11;
        } else if (desks > 0) {
            setup.desk = static_cast<uint8_t>(desk % desksPerRoom + 1);
            setup.seat = static_cast<uint8_t>(i % 2 + 1);
            setup.timing = static_cast<size_t>(desk);
            setup.gameType = net::Games()[t.room / 100 - 1].gameType;
            setup.turnPeriod = turnPeriod;
            setup.turnPhase = turnPeriod * desk / desks;
        }
        players.push_back(std::make_shared<ServerLoadClient>(io, setup, stats));
        players.back()->Start();
    }
    // Everybody in, then a warm-up interval, then the measuring window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stats.inRoom + stats.lost < static_cast<uint64_t>(clients) && std::chrono::steady_clock::now() < deadline)
        io.run_for(std::chrono::milliseconds(100));
    io.run_for(interval);
    // Room for every sample up front: growing the vector mid-run would stall the
    // clients' thread and show up as latency.
    stats.latencyUs.reserve(static_cast<size_t>(clients) * static_cast<size_t>(perRoom) * 1000u * static_cast<size_t>(seconds + 1)
                            / static_cast<size_t>(std::max<int64_t>(1, interval.count())));
    stats.measuring = true;
    const auto start = std::chrono::steady_clock::now();
    // What each side got of the processors: on a shared host the server may wait for a core.
    const CpuTimes serverCpuStart = ThreadCpu(serverTid), clientCpuStart = ThreadCpu(gettid());
    std::vector<std::shared_ptr<ServerLoadClient>> stormers;
    asio::steady_timer stormTimer(io);
    std::chrono::steady_clock::time_point stormStart, stormEnd;
    asio::steady_timer slowTimer(io, std::chrono::seconds(5));
    slowTimer.async_wait([&](const asio::error_code&) {
        for (int i = 0; i < slow; ++i)
            players[static_cast<size_t>(i)]->StopReading();
    });
    if (storm > 0) {
        stormTimer.expires_after(std::chrono::seconds(5));
        stormTimer.async_wait([&](const asio::error_code&) {
            stormStart = std::chrono::steady_clock::now();
            for (int i = 0; i < storm; ++i) {
                const std::string local = server::Cat("127.2.", i / 30, ".", i % 30 + 1);
                stormers.push_back(std::make_shared<ServerLoadClient>(io,
                    ServerLoadClient::Setup{server::Cat("s", i), local, lobbyPort, 0, 0, interval, "storm"}, stats));
            }
            // Spread over one second.
            for (int i = 0; i < storm; ++i) {
                auto t = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(1000 * i / storm));
                t->async_wait([t, p = stormers[static_cast<size_t>(i)]](const asio::error_code&) { p->Start(); });
            }
        });
    }
    const auto windowEnd = start + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < windowEnd) {
        // Polled, not waited on: a client asleep in epoll makes every delivery to it
        // wake a thread on the other core, a cost that loopback puts on the server and
        // that a network would not.
        if (io.poll() == 0 && clientSleep.count() > 0)
            std::this_thread::sleep_for(clientSleep);
        if (storm > 0 && stormEnd == std::chrono::steady_clock::time_point{} && stats.lobbyOnly == static_cast<uint64_t>(storm))
            stormEnd = std::chrono::steady_clock::now();
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CpuTimes serverCpuEnd = ThreadCpu(serverTid), clientCpuEnd = ThreadCpu(gettid());
    const double serverUser = serverCpuEnd.user - serverCpuStart.user;
    const double serverSystem = serverCpuEnd.system - serverCpuStart.system;
    const double serverCpu = serverUser + serverSystem;
    const double clientCpu = clientCpuEnd.user + clientCpuEnd.system - clientCpuStart.user - clientCpuStart.system;
    stats.measuring = false;
    const long rssAfter = RssKiB();
    for (auto& p : players)
        p->Stop();
    for (auto& p : stormers)
        p->Stop();
    io.run_for(std::chrono::milliseconds(200));
    srv.Stop();
    serverThread.join();
    std::filesystem::remove(db);
    std::filesystem::remove(db + "-wal");
    std::filesystem::remove(db + "-shm");

    std::sort(stats.latencyUs.begin(), stats.latencyUs.end());
    const auto pct = [&](double p) {
        return stats.latencyUs.empty() ? 0.0 : stats.latencyUs[static_cast<size_t>(p * (stats.latencyUs.size() - 1))] / 1000.0;
    };
    if (ladders > 0) {
        std::printf("%d players climbing at %d entry desks of room %u (初级闯关), robot speed, %.1f s measured\n", clients,
                    ladders, ladderRoom.room, elapsed);
        std::printf("in room %llu, connections lost %llu\n", static_cast<unsigned long long>(stats.inRoom),
                    static_cast<unsigned long long>(stats.lost));
        std::printf("placements/s %.0f  decided game to next 61/63 p50 %.2f ms  p99 %.2f ms  max %.2f ms\n",
                    stats.placements / elapsed, pct(0.5), pct(0.99), pct(1.0));
        return stats.lost == 0 ? 0 : 1;
    }
    if (desks > 0) {
        const std::string pace = turnRate > 0 ? server::Cat(turnRate, " turns/s offered") : std::string("robot speed");
        std::printf("%d players at %d desks of 27 rooms, %s, flood limit lifted, %.1f s measured\n", clients, desks,
                    pace.c_str(), elapsed);
        std::printf("in room %llu, connections lost %llu\n", static_cast<unsigned long long>(stats.inRoom),
                    static_cast<unsigned long long>(stats.lost));
        std::printf("turns/s %.0f  turn latency p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", stats.turns / elapsed, pct(0.5),
                    pct(0.99), pct(1.0));
        std::printf("cpu over the window: server thread %.1f s (user %.1f, system %.1f; %.0f us per turn), "
                    "clients' thread %.1f s, of %.1f s\n",
                    serverCpu, serverUser, serverSystem,
                    stats.turns > 0 ? serverCpu * 1e6 / static_cast<double>(stats.turns) : 0.0, clientCpu, elapsed);
        return stats.lost == 0 ? 0 : 1;
    }
    std::printf("clients %d in rooms of %d, one line per %lld ms each, %.1f s measured\n", clients, perRoom,
                static_cast<long long>(interval.count()), elapsed);
    std::printf("in room %llu, connections lost %llu\n", static_cast<unsigned long long>(stats.inRoom),
                static_cast<unsigned long long>(stats.lost));
    std::printf("lines/s %.0f  deliveries/s %.0f\n", stats.sent / elapsed, stats.delivered / elapsed);
    std::printf("delivery latency p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", pct(0.5), pct(0.99), pct(1.0));
    if (storm > 0)
        std::printf("login storm: %d logins in 1 s, %llu in, %llu answers \"try again\" (reason 3), all in after %.1f s\n",
                    storm, static_cast<unsigned long long>(stats.lobbyOnly), static_cast<unsigned long long>(stats.refusals),
                    stormEnd == std::chrono::steady_clock::time_point{} ? -1.0
                        : std::chrono::duration<double>(stormEnd - stormStart).count());
    if (slow > 0)
        std::printf("slow readers: %d stopped reading, %llu dropped, the last %.1f s after it stopped\n", slow,
                    static_cast<unsigned long long>(stats.slowDropped), stats.slowDropSeconds);
    std::printf("process memory (server and clients) %+ld KiB over the run\n", rssAfter - rssBefore);
    return stats.lost == 0 ? 0 : 1;
}
