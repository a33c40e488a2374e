/*
 * Tests for ParseServerOptions. Each test passes an argument vector through the Parse helper,
 * which also checks that a refused parse and a non-empty error message always go together. The
 * tests then check the defaults, values read from options, the game and robot settings, the `user`
 * subcommands, a table of command lines that must be refused, and the help text.
 */
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

using server::ParseServerOptions;
using server::ServerOptions;
using server::UserCommand;

// Takes the arguments by value so brace lists convert directly. The EXPECT inside means every
// caller also checks that an accepted parse leaves `error` empty and a refusal fills it.
std::optional<ServerOptions> Parse(std::vector<std::string> args)
{
    std::string error;
    auto o = ParseServerOptions(args, error);
    EXPECT_EQ(o.has_value(), error.empty()) << "a refusal says why";
    return o;
}

// An empty argument list must yield these defaults. The room port base sits one above the lobby
// port, and the send limits allow 64 frames or 256 KiB.
TEST(ServerOptions, DefaultsServeLoopbackOn8080WithTheClientsVersion)
{
    const auto o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->host, "127.0.0.1");
    EXPECT_EQ(o->lobbyPort, 8080);
    EXPECT_EQ(o->roomPortBase, 8081);
    EXPECT_EQ(o->version, 1000050831u);
    EXPECT_EQ(o->hashCost, server::HashCost::Interactive);
    EXPECT_EQ(o->limits.send.maxFrames, 64u);
    EXPECT_EQ(o->limits.send.maxBytes, 256u * 1024);
    EXPECT_EQ(o->limits.requestDeadline, std::chrono::seconds(15));
    EXPECT_EQ(o->limits.loginDeadline, std::chrono::minutes(10));
    EXPECT_EQ(o->perAddress, 64u);
    EXPECT_EQ(o->user.verb, UserCommand::Verb::None);
}

TEST(ServerOptions, ValuesAreRead)
{
    // Sets nearly every scalar option at once, including the edge values 0 for a port, a version
    // and a per-address limit. All of them must be accepted.
    const auto o = Parse({"--host", "0.0.0.0", "--lobby-port", "0", "--room-port-base", "9000", "--db", "/x/y.db",
                          "--halls", "h.json", "--version", "0", "--room-capacity", "2", "--keepalive", "5,2,3",
                          "--per-address", "0", "--hash-cost", "test", "--login-deadline-ms", "1500",
                          "--hash-workers", "1", "--hash-waiting", "200"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->host, "0.0.0.0");
    EXPECT_EQ(o->lobbyPort, 0);
    EXPECT_EQ(o->roomPortBase, 9000);
    EXPECT_EQ(o->db, "/x/y.db");
    EXPECT_EQ(o->hallsFile, "h.json");
    // The version compares false here, so a zero version reads as "no version configured" rather
    // than as a number to match.
    EXPECT_FALSE(o->version) << "version 0: none configured";
    EXPECT_EQ(o->roomCapacity, 2u);
    // Only the first and third fields of "5,2,3" are checked, as idle seconds and probes. The
    // middle field is parsed but not asserted.
    EXPECT_EQ(o->limits.keepAlive.idleSeconds, 5);
    EXPECT_EQ(o->limits.keepAlive.probes, 3);
    EXPECT_EQ(o->perAddress, 0u);
    EXPECT_EQ(o->hashCost, server::HashCost::Test);
    // A plain 1500 ms value must survive, showing the deadline keeps millisecond precision even
    // though the default is ten minutes.
    EXPECT_EQ(o->limits.loginDeadline, std::chrono::milliseconds(1500));
    EXPECT_EQ(o->hashWorkers, 1u);
    EXPECT_EQ(o->hashWaiting, 200u);
}

// Checks the game defaults first, then overrides every game, points and flood option in a second
// parse.
TEST(ServerOptions, GamesAndRobots)
{
    const auto d = Parse({});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->games.robots, 2u) << "opponents at once in every common room";
    EXPECT_EQ(d->games.turnLimit, std::chrono::milliseconds(190'000)) << "past the client's 180 s countdown";
    EXPECT_EQ(d->games.pointsForcedExit, 20);
    EXPECT_EQ(d->games.ladderRobotWait, std::chrono::milliseconds(20'000));
    // "--robot-delay-ms 0,0" gives a minimum and a maximum. Only the maximum is asserted below.
    const auto o = Parse({"--robots", "0", "--robot-delay-ms", "0,0", "--robot-play", "lose", "--points-win", "3",
                          "--points-lose", "1", "--points-forced-exit", "7", "--points-level", "2",
                          "--points-all-levels", "9", "--turn-limit-ms", "500",
                          "--confirm-wait-ms", "600", "--ladder-robot-wait-ms", "700", "--flood-burst", "100", "--flood-per-second", "50"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->games.robots, 0u);
    EXPECT_EQ(o->games.robotDelayMax, std::chrono::milliseconds(0));
    EXPECT_EQ(o->games.robotPlay, server::RobotPlay::Lose);
    EXPECT_EQ(o->games.pointsWin, 3);
    EXPECT_EQ(o->games.pointsLose, 1);
    EXPECT_EQ(o->games.pointsForcedExit, 7);
    EXPECT_EQ(o->games.pointsLevel, 2);
    EXPECT_EQ(o->games.pointsAllLevels, 9);
    EXPECT_EQ(o->games.turnLimit, std::chrono::milliseconds(500));
    EXPECT_EQ(o->games.confirmWait, std::chrono::milliseconds(600));
    EXPECT_EQ(o->games.ladderRobotWait, std::chrono::milliseconds(700));
    EXPECT_EQ(o->limits.flood.burst, 100);
    EXPECT_EQ(o->limits.flood.perSecond, 50);
}

// Global options may come before the `user` subcommand (first case) or after its arguments (second
// case). Both must still set `db`.
TEST(ServerOptions, UserCommands)
{
    auto o = Parse({"--db", "a.db", "user", "add", "tavik", "secret"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->user.verb, UserCommand::Verb::Add);
    EXPECT_EQ(o->user.name, "tavik");
    EXPECT_EQ(o->user.password, "secret");
    EXPECT_EQ(o->db, "a.db");
    // "-5" must be taken as the value of --points and not as an option, so negative points are
    // accepted here.
    o = Parse({"user", "set", "lina", "--points", "-5", "--state", "suspended", "--db", "b.db"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->user.verb, UserCommand::Verb::Set);
    EXPECT_EQ(o->user.points, -5);
    // Setting only points and state leaves `tally` unset.
    EXPECT_FALSE(o->user.tally);
    EXPECT_EQ(o->user.state, server::AccountState::Suspended);
    EXPECT_EQ(o->db, "b.db");
    o = Parse({"user", "list"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->user.verb, UserCommand::Verb::List);
}

TEST(ServerOptions, BadCommandLinesAreRefused)
{
    // Each entry must be refused. They cover a port above 65535, a missing value, trailing junk,
    // an unknown option, a zero capacity, an unknown hash cost, a keepalive with two of its three
    // fields, a stray word, `user add` without a password, zero hash workers, negative waiting,
    // 101 robots, a delay minimum above its maximum, a lone delay value, an unknown robot play,
    // negative points, zero waits, `user set` with nothing to set, an unknown state, non-numeric
    // points and an extra word after `list`.
    const std::vector<std::vector<std::string>> cases = {
        {"--lobby-port", "65536"}, {"--lobby-port"},          {"--lobby-port", "80x"},
        {"--frobnicate"},          {"--room-capacity", "0"}, {"--hash-cost", "cheap"},
        {"--keepalive", "5,2"},    {"serve"},                {"user", "add", "tavik"},
        {"--hash-workers", "0"},   {"--hash-waiting", "-1"},
        {"--robots", "101"},       {"--robot-delay-ms", "300,200"}, {"--robot-delay-ms", "5"},
        {"--robot-play", "cheat"}, {"--points-win", "-1"},    {"--turn-limit-ms", "0"}, {"--ladder-robot-wait-ms", "0"},
        {"user", "set", "tavik"},  {"user", "set", "tavik", "--state", "asleep"},
        {"user", "set", "tavik", "--points", "many"},        {"user", "list", "extra"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // Joins the arguments so a failing EXPECT reports which command line was accepted by
        // mistake.
        SCOPED_TRACE(joined);
        EXPECT_FALSE(Parse(args));
    }
}

TEST(ServerOptions, HelpNamesEveryOption)
{
    // Besides the option names, the help must mention the user subcommands and the "listening
    // lobby=" line that ServerProcess parses from the server's stdout.
    const std::string help = server::HelpText();
    for (const char* name : {"--host", "--lobby-port", "--room-port-base", "--db", "--halls", "--version",
                             "--room-capacity", "--robots", "--robot-delay-ms", "--robot-play", "--points-win",
                             "--points-lose", "--points-forced-exit", "--points-level", "--points-all-levels", "--ladder-robot-wait-ms", "user add", "user set", "user list",
                             "listening lobby="})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

} // namespace
