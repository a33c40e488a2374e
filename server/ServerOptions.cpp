/*
 * Parses the morvane-server command line into ServerOptions. A static table of options pairs each
 * name with a setter that checks its value, and the help text is printed from that same table.
 * Words that are not options make up the "user" account command, which ParseUser reads after the
 * whole scan. Every failure ends the parse with an error message and no options.
 */
#include "server/ServerOptions.h"

#include "server/Cat.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace server {

namespace {

// Succeeds only when from_chars consumes the whole text and the value lies within [min, max]. For
// example, "12x" stops at 'x', "70000" overflows a uint16_t, and "-1" is refused for unsigned
// types. On failure `out` is left untouched.
template <class T>
bool Number(std::string_view text, T& out, T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max())
{
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return false;
    out = v;
    return true;
}

template <class T>
bool Optional(std::string_view text, std::optional<T>& out)
{
    // Uses the full range of T, so --points and --tally in the user command accept negative
    // values.
    T v{};
    if (!Number(text, v))
        return false;
    out = v;
    return true;
}

bool Millis(std::string_view text, std::chrono::milliseconds& out)
{
    int64_t v = 0;
    // The minimum of 1 rejects zero and negative durations.
    if (!Number<int64_t>(text, v, 1))
        return false;
    out = std::chrono::milliseconds(v);
    return true;
}

// IDLE,INTERVAL,PROBES in seconds and probes.
bool KeepAliveOf(std::string_view text, KeepAlive& out)
{
    // A trace of "60,10,6": the first field is "60", then "10" is left with "6"; the third pass
    // takes the rest whole. A fourth field such as "60,10,6,1" leaves "6,1" as the third field,
    // and Number rejects it at the comma. Each value must be at least 1.
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !Number(text.substr(0, comma), v[i], 1))
            return false;
        // The first two passes skip past the comma; the last one empties the text.
        text.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// MIN,MAX in milliseconds, MIN <= MAX.
bool DelayRange(std::string_view text, GameOptions& out)
{
    // The upper bound is parsed with `lo` as its minimum, so "3000,1000" fails while "1000,1000"
    // gives a fixed delay; the lower bound may be 0.
    const size_t comma = text.find(',');
    int64_t lo = 0, hi = 0;
    if (comma == std::string_view::npos || !Number<int64_t>(text.substr(0, comma), lo, 0)
        || !Number<int64_t>(text.substr(comma + 1), hi, lo))
        return false;
    out.robotDelayMin = std::chrono::milliseconds(lo);
    out.robotDelayMax = std::chrono::milliseconds(hi);
    return true;
}

bool PlayOf(std::string_view text, RobotPlay& out)
{
    static constexpr std::pair<std::string_view, RobotPlay> kPlays[] = {
        {"random", RobotPlay::Random}, {"lose", RobotPlay::Lose}, {"win", RobotPlay::Win}};
    for (const auto& [name, play] : kPlays)
        if (text == name) {
            out = play;
            return true;
        }
    return false;
}

using Setter = std::function<bool(ServerOptions&, std::string_view)>;

// `set` stores the value and returns whether it was acceptable. A flag's setter receives an empty
// value.
struct Option {
    std::string_view name;
    std::string_view value; // empty: a flag
    std::string_view help;
    Setter set;
};

const std::vector<Option>& Options()
{
    // Built once, in the order the help text lists them. The bounds live in the Number calls: for
    // example, --room-capacity takes 1 to 0xFFFE, --hash-workers 1 to 16 and --robots 0 to 100.
    // The string setters assign before they check, but a false return stops the whole parse.
    static const std::vector<Option> options = {
        {"--host", "ADDR", "address to listen on (default 127.0.0.1)",
         [](ServerOptions& o, std::string_view v) { o.host = v; return !v.empty(); }},
        {"--lobby-port", "PORT", "lobby port (default 8080; 0 picks a free one)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.lobbyPort); }},
        {"--room-port-base", "PORT", "first room port of the built-in halls, one per hall upwards (default 8081; 0 picks free ones)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.roomPortBase); }},
        {"--room-address", "ADDR", "room server address the built-in hall list gives clients (default: the host)",
         [](ServerOptions& o, std::string_view v) { o.roomAddress = v; return !v.empty() && v.size() < 22; }},
        {"--db", "PATH", "database file (default $XDG_DATA_HOME/morvane/morvane.db)",
         [](ServerOptions& o, std::string_view v) { o.db = v; return !v.empty(); }},
        {"--halls", "FILE", "JSON hall list to serve instead of the built-in one",
         [](ServerOptions& o, std::string_view v) { o.hallsFile = v; return !v.empty(); }},
        {"--version", "N", "version number sent to clients (default 1000050831; 0 = none, clients are told so)",
         [](ServerOptions& o, std::string_view v) {
             uint32_t n = 0;
             if (!Number(v, n))
                 return false;
             // A version of 0 becomes an empty optional, which clients are told means no version.
             o.version = n ? std::optional<uint32_t>(n) : std::nullopt;
             return true;
         }},
        {"--room-capacity", "N", "players per room; the room is full at that many (default 100)",
         [](ServerOptions& o, std::string_view v) { return Number<size_t>(v, o.roomCapacity, 1, 0xFFFE); }},
        {"--per-address", "N", "concurrent connections per client address (default 64; 0 = no limit)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.perAddress); }},
        {"--hash-cost", "interactive|test", "password hash cost of new accounts (default interactive; test is for test suites only)",
         [](ServerOptions& o, std::string_view v) {
             const auto c = ParseHashCost(v);
             if (c)
                 o.hashCost = *c;
             // An unknown cost name leaves hashCost as it was and fails the option.
             return c.has_value();
         }},
        {"--hash-workers", "N", "password check processes, one check at a time each (default 2)",
         [](ServerOptions& o, std::string_view v) { return Number<size_t>(v, o.hashWorkers, 1, 16); }},
        {"--hash-waiting", "N", "password checks that may wait; beyond them a login is asked to try again (default 64)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.hashWaiting); }},
        {"--send-frames", "N", "send queue cap in frames; a peer that stops reading is dropped there (default 64)",
         [](ServerOptions& o, std::string_view v) { return Number<size_t>(v, o.limits.send.maxFrames, 1); }},
        {"--send-bytes", "N", "send queue cap in bytes (default 262144)",
         [](ServerOptions& o, std::string_view v) { return Number<size_t>(v, o.limits.send.maxBytes, 70000); }},
        {"--request-deadline-ms", "MS", "time a new connection has for its first valid request (default 15000)",
         [](ServerOptions& o, std::string_view v) { return Millis(v, o.limits.requestDeadline); }},
        {"--login-deadline-ms", "MS", "time a connection has for its login after a valid request (default 600000)",
         [](ServerOptions& o, std::string_view v) { return Millis(v, o.limits.loginDeadline); }},
        {"--flood-burst", "N", "desk, game and chat messages a connection may send at once (default 5)",
         [](ServerOptions& o, std::string_view v) { return Number<double>(v, o.limits.flood.burst, 1, 1e9); }},
        {"--flood-per-second", "N", "and then per second; beyond that they wait, 20 waiting close it (default 2)",
         [](ServerOptions& o, std::string_view v) { return Number<double>(v, o.limits.flood.perSecond, 0.01, 1e9); }},
        {"--keepalive", "IDLE,INTERVAL,PROBES", "TCP keepalive that finds half-open peers (default 60,10,6)",
         [](ServerOptions& o, std::string_view v) { return KeepAliveOf(v, o.limits.keepAlive); }},
        {"--robots", "N", "robot players per common room, each alone at its own desk (default 2)",
         [](ServerOptions& o, std::string_view v) { return Number<size_t>(v, o.games.robots, 0, 100); }},
        {"--robot-delay-ms", "MIN,MAX", "a robot answers after a random pause in this range (default 1000,3000)",
         [](ServerOptions& o, std::string_view v) { return DelayRange(v, o.games); }},
        {"--robot-play", "random|lose|win", "how robots choose: at random, or to lose or win every turn they can (default random)",
         [](ServerOptions& o, std::string_view v) { return PlayOf(v, o.games.robotPlay); }},
        {"--ladder-robot-wait-ms", "MS", "a ladder player alone at his desk this long gets a robot opponent (default 20000)",
         [](ServerOptions& o, std::string_view v) { return Millis(v, o.games.ladderRobotWait); }},
        {"--points-win", "N", "points the winner of a bout gains (default 10)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.games.pointsWin, 0, 1'000'000); }},
        {"--points-lose", "N", "points the loser of a bout loses (default 5)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.games.pointsLose, 0, 1'000'000); }},
        {"--points-forced-exit", "N", "points a player loses who leaves a running game (default 20)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.games.pointsForcedExit, 0, 1'000'000); }},
        {"--points-level", "N", "a ladder's level v passed earns v times N more points (default 5)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.games.pointsLevel, 0, 1'000'000); }},
        {"--points-all-levels", "N", "passing every level of a ladder earns N more points (default 50)",
         [](ServerOptions& o, std::string_view v) { return Number(v, o.games.pointsAllLevels, 0, 1'000'000); }},
        {"--turn-limit-ms", "MS", "a player who sends nothing in a turn passes after this (default 190000)",
         [](ServerOptions& o, std::string_view v) { return Millis(v, o.games.turnLimit); }},
        {"--confirm-wait-ms", "MS",
         "a game ends when a bout is not confirmed by both within this, and a player who does not answer a game's "
         "start within this is taken off his seat (default 60000)",
         [](ServerOptions& o, std::string_view v) { return Millis(v, o.games.confirmWait); }},
        {"--quiet", "", "no connection log on stderr",
         [](ServerOptions& o, std::string_view) { o.quiet = true; return true; }},
        {"--help", "", "this text",
         [](ServerOptions& o, std::string_view) { o.help = true; return true; }},
    };
    return options;
}

const Option* FindOption(std::string_view name)
{
    for (const Option& o : Options())
        if (o.name == name)
            return &o;
    return nullptr;
}

// user add NAME PASSWORD | user set NAME [--points N] [--tally N] [--state S] | user list
bool ParseUser(std::vector<std::string_view> words, UserCommand& u)
{
    // `words` is everything after "user"; with no verb the command is refused.
    if (words.empty())
        return false;
    const std::string_view verb = words[0];
    if (verb == "list" && words.size() == 1) {
        u.verb = UserCommand::Verb::List;
        return true;
    }
    if (verb == "add" && words.size() == 3) {
        // "add" sets every field at once, clearing points, tally and state.
        u = {UserCommand::Verb::Add, std::string(words[1]), std::string(words[2]), {}, {}, {}};
        return true;
    }
    // "set" needs a name and whole key/value pairs, so the word count is even and at least 4, as
    // in "set NAME --points 5".
    if (verb != "set" || words.size() < 4 || words.size() % 2 != 0)
        return false;
    u.verb = UserCommand::Verb::Set;
    u.name = words[1];
    for (size_t i = 2; i < words.size(); i += 2) {
        const std::string_view key = words[i], value = words[i + 1];
        // An unknown key leaves ok false, which rejects the command; a repeated key simply
        // overwrites the earlier value.
        bool ok = false;
        if (key == "--points")
            ok = Optional(value, u.points);
        else if (key == "--tally")
            ok = Optional(value, u.tally);
        else if (key == "--state")
            ok = (u.state = ParseState(value)).has_value();
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error)
{
    ServerOptions o;
    std::vector<std::string_view> words;
    // One pass over the arguments. Options may come before or after the command words, and an
    // option's value is always the next argument.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const Option* opt = FindOption(a);
        // Past "user", --points and friends belong to the user command.
        if (!opt || (!words.empty() && a.starts_with("--") && !opt->value.empty() && a != "--db" && a != "--hash-cost")) {
            // An unknown "--" argument is an error only before the first command word; after it,
            // such arguments belong to the user command.
            if (a.starts_with("--") && words.empty()) {
                error = Cat("unknown option ", a);
                return std::nullopt;
            }
            words.push_back(a);
            continue;
        }
        std::string_view value;
        if (!opt->value.empty()) {
            if (i + 1 >= args.size()) {
                error = Cat(a, " needs ", opt->value);
                return std::nullopt;
            }
            // The next argument is taken as the value even if it starts with "--", so "--host
            // --quiet" sets the host to "--quiet".
            value = args[++i];
        }
        if (!opt->set(o, value)) {
            error = Cat("bad value for ", a, ": ", value);
            return std::nullopt;
        }
    }
    if (!words.empty()) {
        // Any leftover words must start with "user"; ParseUser then receives the words after it.
        if (words[0] != "user") {
            error = Cat("unknown command ", words[0]);
            return std::nullopt;
        }
        if (!ParseUser({words.begin() + 1, words.end()}, o.user)) {
            error = "usage: user add NAME PASSWORD | user set NAME [--points N] [--tally N]"
                    " [--state active|unopened|suspended] | user list";
            return std::nullopt;
        }
    }
    return o;
}

std::string HelpText()
{
    std::string t =
        "usage: morvane-server [options]               serve the lobby and every hall's rooms\n"
        "       morvane-server [--db PATH] user add NAME PASSWORD\n"
        "       morvane-server [--db PATH] user set NAME [--points N] [--tally N] [--state active|unopened|suspended]\n"
        "       morvane-server [--db PATH] user list\n"
        "\n"
        "Once listening, one line goes to stdout: \"listening lobby=PORT rooms=PORT,PORT,...\"\n"
        "(the room ports in the order of the hall list), so callers that asked for port 0 learn\n"
        "the ports. A new database holds the accounts tavik, lina, bora and mira, each with\n"
        "its name as password. SIGINT and SIGTERM stop the server cleanly.\n"
        "\noptions:\n";
    for (const Option& o : Options()) {
        std::string head = Cat("  ", o.name, o.value.empty() ? "" : " ", o.value);
        // Pads the name and value to 34 columns with at least one space, so the help texts line up
        // and a longer head is still followed by a space.
        head.resize(std::max<size_t>(head.size() + 1, 34), ' ');
        t += head + std::string(o.help) + "\n";
    }
    t += "\nenvironment (test suites only): MORVANE_TEST_SNDBUF=BYTES[@ADDRESS] shrinks the send\n"
         "buffer of accepted sockets (of those from ADDRESS only); MORVANE_TEST_HOOKS=1 makes room\n"
         "message 250 throw in its handler.\n";
    return t;
}

std::string DefaultDatabasePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME is used when it is set and not empty. Otherwise HOME plus "/.local/share" is
    // used, or "./.local/share" with no HOME; for example HOME=/home/u gives
    // /home/u/.local/share/morvane/morvane.db.
    std::string base = xdg && *xdg ? std::string(xdg) : std::string(home && *home ? home : ".") + "/.local/share";
    return base + "/morvane/morvane.db";
}

} // namespace server
