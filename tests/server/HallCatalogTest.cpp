/*
 * These tests check server::HallCatalog. They cover the built-in hall list made for an address and
 * base port, loading hall lists from JSON files, per-room robot counts, and refusing invalid files
 * with a non-empty error. The HallFile fixture writes each JSON text to a temporary file named
 * after the process id and removes the file in TearDown. Hall() builds a valid one-hall file that
 * cases extend with a second hall differing in one field.
 */
#include "server/HallCatalog.h"

#include "net/Gbk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using server::HallCatalog;

TEST(HallCatalog, BuiltInOffersEveryGameWithADialogAndThreeLadders)
{
    // Each hall's port is the base port plus its hall number minus one, so hall 1 gets 8081.
    const net::HallList list = HallCatalog::BuiltIn("127.0.0.1", 8081);
    std::vector<int> common, challenge;
    std::set<std::string> groups[3];
    for (const net::HallEntry& e : list.halls) {
        const auto& h = e.hall;
        (h.groundMode == 1 ? common : challenge).push_back(h.gameType);
        groups[h.groundMode].insert(h.group.Str());
        EXPECT_GE(e.rooms.size(), 2u);
        EXPECT_LE(e.rooms.size(), 3u);
        EXPECT_EQ(h.roomCount, e.rooms.size());
        EXPECT_EQ(h.address.Str(), "127.0.0.1");
        EXPECT_EQ(h.port, 8081u + h.hallNumber - 1);
    }
    // Game type 5 is missing from the common list, and the GameTypeFive file case is refused.
    EXPECT_EQ(common, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(challenge, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(groups[1].size(), 1u);
    EXPECT_EQ(groups[2].size(), 1u);
    EXPECT_NE(*groups[1].begin(), *groups[2].begin());
    // Names are stored GBK-encoded, so the expected name is converted with Utf8ToGbk before
    // comparing.
    EXPECT_EQ(list.halls[0].hall.name.Str(), net::Utf8ToGbk("田忌赛马")) << "names travel as GBK";
    std::string error;
    // Check applies the validation rules to a list in memory; the built-in list must pass them.
    EXPECT_TRUE(HallCatalog::Check(list, error)) << error;
}

class HallFile : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    std::optional<net::HallList> Load(const std::string& json, std::string& error)
    {
        // The temporary ofstream is flushed and closed at the end of this statement, before Load
        // opens the file.
        std::ofstream(path_) << json;
        return HallCatalog::Load(path_, error);
    }
    // The process id in the name keeps test processes running in parallel from sharing one file.
    std::string path_ = std::filesystem::temp_directory_path() / ("halls-" + std::to_string(getpid()) + ".json");
};

// The base file has hall 7 on port 9001 with room 701. `fields` is inserted inside the halls
// array, so it starts with a comma and adds further hall objects.
std::string Hall(const std::string& fields)
{
    return R"({"halls": [{"name": "田忌赛马", "gameType": 1, "group": "休闲游戏", "groundMode": 1, "hallNumber": 7,
      "address": "10.0.0.5", "port": 9001, "rooms": [{"name": "一号房间", "roomId": 1, "roomNumber": 701}]})"
        + fields + "]}";
}

TEST_F(HallFile, RobotsPerRoom)
{
    std::string error;
    server::RobotCounts robots;
    const std::string second = R"(, {"name": "情缘", "gameType": 6, "group": "休闲游戏", "groundMode": 1,
      "hallNumber": 8, "address": "10.0.0.5", "port": 9002,
      "rooms": [{"name": "一号房间", "roomId": 1, "roomNumber": 801, "robots": 5}, {"name": "二号房间", "roomId": 2, "roomNumber": 802}]})";
    std::ofstream(path_) << Hall(second);
    ASSERT_TRUE(HallCatalog::Load(path_, error, &robots)) << error;
    // RobotCounts is keyed by room number and lists only rooms that set "robots". Room 802 has no
    // robots key and is absent.
    EXPECT_EQ(robots, (server::RobotCounts{{801, 5}})) << "a room without the key keeps the command line's number";
    std::string tooMany = second;
    tooMany.replace(tooMany.find("\"robots\": 5"), 12, "\"robots\": 101");
    EXPECT_FALSE(Load(Hall(tooMany), error));
}

TEST_F(HallFile, ReadsTheHallsWithTheirRoomServers)
{
    std::string error;
    const auto list = Load(Hall(""), error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->halls.size(), 1u);
    const auto& h = list->halls[0];
    EXPECT_EQ(h.hall.hallNumber, 7);
    EXPECT_EQ(h.hall.address.Str(), "10.0.0.5");
    EXPECT_EQ(h.hall.port, 9001u);
    EXPECT_EQ(h.hall.group.Str(), net::Utf8ToGbk("休闲游戏"));
    ASSERT_EQ(h.rooms.size(), 1u);
    EXPECT_EQ(h.rooms[0].roomNumber, 701u);
}

TEST_F(HallFile, RefusesWhatNoClientCouldUse)
{
    // This fragment leaves an object open without gameType, groundMode and port, so each case
    // closes it with only those fields varied.
    const std::string second = R"(, {"name": "X", "group": "G", "address": "a", "rooms": [], "hallNumber": 8, )";
    struct Case {
        const char* name;
        std::string json;
    };
    // SamePortTwice reuses the first hall's 9001. PortTooBig exceeds 65535. MissingField omits
    // address. RoomNumberTwice gives two rooms room number 5. LadderInACommonHall puts type 11, a
    // ladder in the built-in list, into a mode-1 hall.
    const Case cases[] = {
        {"NotJson", "{halls"},
        {"NoHalls", R"({"rooms": []})"},
        {"GameTypeFive", Hall(second + R"("gameType": 5, "groundMode": 1, "port": 9002})")},
        {"LadderInACommonHall", Hall(second + R"("gameType": 11, "groundMode": 1, "port": 9002})")},
        {"GameInAChallengeHall", Hall(second + R"("gameType": 2, "groundMode": 2, "port": 9002})")},
        {"UnknownGroundMode", Hall(second + R"("gameType": 2, "groundMode": 3, "port": 9002})")},
        {"SamePortTwice", Hall(second + R"("gameType": 2, "groundMode": 1, "port": 9001})")},
        {"PortTooBig", Hall(second + R"("gameType": 2, "groundMode": 1, "port": 70000})")},
        {"NameTooLong", Hall(R"(, {"name": "一二三四五六七八九十壹", "group": "G", "address": "a", "rooms": [],
            "hallNumber": 8, "gameType": 2, "groundMode": 1, "port": 9002})")},
        {"MissingField", Hall(R"(, {"name": "X", "group": "G", "rooms": [], "hallNumber": 8, "gameType": 2,
            "groundMode": 1, "port": 9002})")},
        {"NegativeNumber", Hall(second + R"("gameType": -2, "groundMode": 1, "port": 9002})")},
        {"RoomNumberTwice", Hall(R"(, {"name": "X", "group": "G", "address": "a", "hallNumber": 8, "gameType": 2,
            "groundMode": 1, "port": 9002, "rooms": [{"name": "r", "roomId": 1, "roomNumber": 5},
            {"name": "s", "roomId": 2, "roomNumber": 5}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Load(c.json, error));
        // A refused file must also explain itself.
        EXPECT_FALSE(error.empty());
    }
}

TEST(HallCatalogFile, AMissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(HallCatalog::Load("/nonexistent/halls.json", error));
    // The error text must name the file that could not be read.
    EXPECT_NE(error.find("/nonexistent/halls.json"), std::string::npos);
}

} // namespace
