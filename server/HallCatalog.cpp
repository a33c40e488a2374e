/*
 * Produces the hall list the server offers, either generated from the known games and ladder kinds
 * or read from a JSON file. BuiltIn calls MakeHall for each hall, numbering halls from 1 in order.
 * Load parses the file through ReadHall, which checks each field with Text and Int and collects
 * the optional per-room robot counts. It then runs Check over the whole list before returning
 * anything. Failures fill the error string and return false or an empty optional, and the file
 * path and hall position are added to the message on the way out.
 */
#include "server/HallCatalog.h"

#include "net/Games.h"
#include "net/Gbk.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <set>
#include <string_view>

namespace server {

namespace {

// Group and room captions are held in UTF-8 and converted to GBK when a hall is built; MakeHall
// names its rooms from kRoomNames in order.
constexpr std::string_view kCommonGroup = "休闲游戏";
constexpr std::string_view kChallengeGroup = "闯关挑战";
constexpr std::array<std::string_view, 3> kRoomNames{"一号房间", "二号房间", "三号房间"};

net::HallEntry MakeHall(std::string_view name, uint8_t gameType, std::string_view group, net::GroundMode mode,
                        uint16_t number, size_t rooms, const std::string& address, uint16_t port)
{
    net::HallEntry e;
    e.hall.name.Set(net::Utf8ToGbk(name));
    e.hall.gameType = gameType;
    e.hall.group.Set(net::Utf8ToGbk(group));
    e.hall.groundMode = static_cast<uint8_t>(mode);
    e.hall.hallNumber = number;
    e.hall.address.Set(address);
    e.hall.port = port;
    // Rooms get ids 1 to `rooms` and numbers hall*100 + id, so hall 4 with 3 rooms yields 401, 402
    // and 403.
    for (uint16_t r = 1; r <= rooms; ++r) {
        net::RoomRecord room;
        room.name.Set(net::Utf8ToGbk(kRoomNames[r - 1]));
        room.roomId = r;
        room.roomNumber = number * 100u + r;
        e.rooms.push_back(room);
    }
    e.hall.roomCount = static_cast<uint16_t>(e.rooms.size());
    return e;
}

// A text for a fixed field: GBK, and it must fit.
bool Text(const nlohmann::json& j, const char* key, size_t width, std::string& out, std::string& error)
{
    if (!j.contains(key) || !j[key].is_string()) {
        error = std::string("missing text \"") + key + "\"";
        return false;
    }
    out = net::Utf8ToGbk(j[key].get<std::string>());
    // The width is checked after GBK conversion, so it counts wire bytes: a name of 10 Chinese
    // characters is 20 GBK bytes and just fits a width of 20.
    if (out.empty() || out.size() > width) {
        error = std::string("\"") + key + "\" must be 1 to " + std::to_string(width) + " GBK bytes";
        return false;
    }
    return true;
}

template <class T>
bool Int(const nlohmann::json& j, const char* key, T& out, std::string& error)
{
    // Only non-negative integers that fit T pass, so for a uint8_t field the value 256 is rejected
    // here instead of being truncated by get<T>.
    if (!j.contains(key) || !j[key].is_number_unsigned() || j[key].get<uint64_t>() > std::numeric_limits<T>::max()) {
        error = std::string("missing or bad number \"") + key + "\"";
        return false;
    }
    out = j[key].get<T>();
    return true;
}

bool ReadHall(const nlohmann::json& j, net::HallEntry& e, RobotCounts& robots, std::string& error)
{
    std::string name, group, address;
    // Checking stops at the first bad field and leaves its message in error; the short-circuit
    // order fixes which field gets reported.
    if (!Text(j, "name", 20, name, error) || !Text(j, "group", 20, group, error) || !Text(j, "address", 21, address, error)
        || !Int(j, "gameType", e.hall.gameType, error) || !Int(j, "groundMode", e.hall.groundMode, error)
        || !Int(j, "hallNumber", e.hall.hallNumber, error) || !Int(j, "port", e.hall.port, error))
        return false;
    e.hall.name.Set(name);
    e.hall.group.Set(group);
    e.hall.address.Set(address);
    if (!j.contains("rooms") || !j["rooms"].is_array()) {
        error = "missing \"rooms\"";
        return false;
    }
    for (const nlohmann::json& rj : j["rooms"]) {
        net::RoomRecord r;
        std::string roomName;
        if (!rj.is_object() || !Text(rj, "name", 20, roomName, error) || !Int(rj, "roomId", r.roomId, error)
            || !Int(rj, "roomNumber", r.roomNumber, error))
            return false;
        // "robots" is optional per room; it is read as uint8_t, then limited to 100, and only
        // rooms that name it get an entry in robots.
        if (rj.contains("robots")) {
            uint8_t count = 0;
            if (!Int(rj, "robots", count, error) || count > 100) {
                error = "bad \"robots\" (0 to 100)";
                return false;
            }
            robots[r.roomNumber] = count;
        }
        r.name.Set(roomName);
        e.rooms.push_back(r);
    }
    e.hall.roomCount = static_cast<uint16_t>(e.rooms.size());
    return true;
}

} // namespace

net::HallList HallCatalog::BuiltIn(const std::string& address, uint16_t portBase)
{
    net::HallList list;
    uint16_t number = 1;
    // The port uses the current hall number, so with base 8081 hall 1 gets 8081 and hall 5 gets
    // 8085; base 0 puts every hall on port 0.
    const auto port = [&] { return portBase == 0 ? uint16_t{0} : static_cast<uint16_t>(portBase + number - 1); };
    for (const net::GameFacts& g : net::Games()) {
        list.halls.push_back(
            MakeHall(g.caption, g.gameType, kCommonGroup, net::GroundMode::Common, number, 3, address, port()));
        ++number;
    }
    for (const net::LadderKindFacts& k : net::LadderKinds()) {
        list.halls.push_back(
            MakeHall(k.name, k.kind, kChallengeGroup, net::GroundMode::Challenge, number, 2, address, port()));
        ++number;
    }
    return list;
}

std::optional<net::HallList> HallCatalog::Load(const std::string& path, std::string& error, RobotCounts* robots)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // With exceptions off, malformed JSON yields a discarded value instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("halls") || !j["halls"].is_array()) {
        error = path + ": not a JSON object with a \"halls\" array";
        return std::nullopt;
    }
    net::HallList list;
    // Robot counts collect in a local map and reach the caller only after the whole list passes
    // Check, so a failed load leaves *robots untouched.
    RobotCounts counts;
    for (const nlohmann::json& hj : j["halls"]) {
        net::HallEntry e;
        if (!hj.is_object() || !ReadHall(hj, e, counts, error)) {
            // Halls are reported by position from 1, since a bad hall may not have a valid number
            // yet.
            error = path + ": hall " + std::to_string(list.halls.size() + 1) + ": " + error;
            return std::nullopt;
        }
        list.halls.push_back(std::move(e));
    }
    if (!Check(list, error)) {
        error = path + ": " + error;
        return std::nullopt;
    }
    if (robots)
        *robots = std::move(counts);
    return list;
}

bool HallCatalog::Check(const net::HallList& list, std::string& error)
{
    std::set<uint32_t> ports;
    for (const net::HallEntry& e : list.halls) {
        const net::HallRecord& h = e.hall;
        const std::string which = "hall " + std::to_string(h.hallNumber);
        const bool common = h.groundMode == static_cast<uint8_t>(net::GroundMode::Common);
        const bool challenge = h.groundMode == static_cast<uint8_t>(net::GroundMode::Challenge);
        // A common hall needs a game with a dialog, a challenge hall a ladder kind: any
        // other hall would be a dead end.
        if ((common && !net::FindGame(h.gameType)) || (challenge && !net::FindLadderKind(h.gameType))
            || (!common && !challenge)) {
            error = which + ": ground mode " + std::to_string(h.groundMode) + " with game type "
                + std::to_string(h.gameType) + " is not offered";
            return false;
        }
        // Each nonzero port may appear once across all halls; port 0 may repeat.
        if (h.port > 0xFFFF || (h.port != 0 && !ports.insert(h.port).second)) {
            error = which + ": port " + std::to_string(h.port) + " is not a free port of its own";
            return false;
        }
        // Duplicate room numbers are checked within one hall only; the same number in two halls is
        // accepted.
        std::set<uint32_t> numbers;
        for (const net::RoomRecord& r : e.rooms)
            if (!numbers.insert(r.roomNumber).second) {
                error = which + ": room number " + std::to_string(r.roomNumber) + " twice";
                return false;
            }
    }
    return true;
}

} // namespace server
