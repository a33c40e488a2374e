// Room services of the real morvane-server: room login, players, chat, desks, seats.
#include "ServerProcess.h"
#include "TestClient.h"

#include "net/ChatRecord.h"
#include "net/DeskRecord.h"
#include "net/MsgIds.h"
#include "net/PlayerEntry.h"
#include "net/SeatNotice.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace servertest;
namespace Room = net::RoomMsg;

// Each test has a room of its own, so the players of one test never meet the next's.
constexpr uint32_t kCommonRoom = 101;     // first room of the first hall (田忌赛马)
// Hall indices as passed to server->RoomPort; index 0, the first hall, is Enter's default. Each
// test also takes room numbers of its own: 102 and 103 in the first hall, 201 to 203 in the
// second, 301 in the third.
constexpr size_t kSecondHall = 1;
constexpr size_t kThirdHall = 2;
constexpr size_t kChallengeHall = 9;      // the first ladder hall
// Used with kChallengeHall. DeskListsOfBothModes expects a desk list of a different size from this
// room than from a common room.
constexpr uint32_t kChallengeRoom = 1001;

// A player with a lobby session and one open room.
struct Player {
    std::string name;
    std::unique_ptr<TestClient> lobby;
    // Stays null until the lobby login is done. Both sessions live as long as the Player, because
    // the first test shows that a room login without a live lobby session from the same address is
    // closed.
    std::unique_ptr<TestClient> room;
    // The key RoomLogin returned, or 0 if it failed. Tests compare it with the keys found in
    // PlayerEntered, PlayerLeft, chat and player list records.
    uint16_t key = 0;
    std::vector<net::PlayerEntry> list; // the player list he got after the login
};

// All tests share one server process. It is started once for the suite and reached through the
// static pointer below.
class RoomServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A capacity of 3 is what gives the fourth entrant of TheRoomIsFullAtItsCapacity a
        // RoomFull answer.
        server = new ServerProcess({"--room-capacity", "3"});
        ASSERT_TRUE(server->Started());
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // Logs `name` in to the lobby and to `room` of hall `hall`, and asks for the player
    // list unless `listed` is false.
    Player Enter(const std::string& name, uint32_t room = kCommonRoom, size_t hall = 0, bool listed = true)
    {
        Player p{name, std::make_unique<TestClient>(server->LobbyPort()), nullptr, 0, {}};
        // The previous test's sessions end as the server notices their connections close.
        int reason = p.lobby->LobbyLogin(name, name);
        // Retries while the answer is 6, at most 100 times 20 ms apart, so for about 2 seconds,
        // before the EXPECT below reports the last answer.
        for (int i = 0; i < 100 && reason == 6; ++i) {
            std::this_thread::sleep_for(20ms);
            reason = p.lobby->LobbyLogin(name, name);
        }
        EXPECT_EQ(reason, 0) << name;
        // The room connection opens only after the lobby login, because the server checks for that
        // session at room login.
        p.room = std::make_unique<TestClient>(server->RoomPort(hall));
        const auto key = p.room->RoomLogin(room, name);
        EXPECT_TRUE(key) << name;
        // value_or(0) lets the test go on and report its failures after a failed login instead of
        // dereferencing an empty optional.
        p.key = key.value_or(0);
        // With listed false the player never asks for his list.
        // APlayerEnteringBeforeTheListIsInItOnlyOnce relies on this to show he hears nothing of
        // later entrants.
        if (listed) {
            const auto list = p.room->PlayerList(room);
            EXPECT_TRUE(list) << name;
            p.list = list.value_or(std::vector<net::PlayerEntry>{});
        }
        return p;
    }

    static std::vector<uint8_t> Chat(uint16_t sender, uint16_t receiver, const std::string& text)
    {
        // Type 1 is the ordinary chat line. RoomTest shows that a type 2 record is refused.
        return net::Encoded(net::ChatRecord{1, sender, receiver, text});
    }

    static ServerProcess* server;
};
ServerProcess* RoomServiceTest::server = nullptr;

TEST_F(RoomServiceTest, RoomLoginNeedsALiveLobbySessionFromTheSameAddress)
{
    net::PlayerRecord me;
    me.name.Set("lina");
    {
        TestClient stranger(server->RoomPort(0));
        ASSERT_TRUE(stranger.SendRoom(kCommonRoom, Room::Login, net::Encoded(me)));
        EXPECT_TRUE(stranger.ClosedWithin(2s)) << "no lobby session at all";
    }
    TestClient lobby(server->LobbyPort(), "127.0.0.2");
    ASSERT_EQ(lobby.LobbyLogin("lina", "lina"), 0);
    {
        TestClient elsewhere(server->RoomPort(0), "127.0.0.3");
        ASSERT_TRUE(elsewhere.SendRoom(kCommonRoom, Room::Login, net::Encoded(me)));
        EXPECT_TRUE(elsewhere.ClosedWithin(2s)) << "a session from another address does not vouch";
    }
    TestClient same(server->RoomPort(0), "127.0.0.2");
    EXPECT_TRUE(same.RoomLogin(kCommonRoom, "lina"));
}

TEST_F(RoomServiceTest, PlayersEnterListAndLeave)
{
    // Alone in room 102, tavik gets a list of one entry: himself, with the key his login returned.
    Player a = Enter("tavik", 102);
    ASSERT_EQ(a.list.size(), 1u);
    EXPECT_EQ(a.list[0].player.name.Str(), "tavik");
    EXPECT_EQ(a.list[0].player.points, 100) << "points from the database";
    EXPECT_EQ(a.list[0].key, a.key);

    Player b = Enter("lina", 102);
    const auto entered = a.room->ReceiveId(Room::PlayerEntered);
    ASSERT_TRUE(entered);
    EXPECT_EQ(net::PlayerEntry::Decode(entered->Data()).key, b.key);
    EXPECT_EQ(b.list.size(), 2u);

    // Leave carries no data, only the room number and the id.
    ASSERT_TRUE(b.room->SendRoom(102, Room::Leave));
    const auto left = a.room->ReceiveId(Room::PlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(net::PlayerEntry::Decode(left->Data()).key, b.key);
}

TEST_F(RoomServiceTest, APlayerEnteringBeforeTheListIsInItOnlyOnce)
{
    Player a = Enter("tavik", 301, kThirdHall, false);
    Player b = Enter("lina", 301, kThirdHall);
    // The server answers in order: a 15 for lina would come before the list.
    ASSERT_TRUE(a.room->SendRoom(301, Room::PlayerListRequest));
    // Receive takes the very next record, not the next one of a given id. So a PlayerEntered sent
    // to tavik for lina would show up here and fail the id check.
    const auto next = a.room->Receive();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->Id(), Room::PlayerList);
    const auto entries = net::PlayerEntry::DecodeList(next->Data());
    ASSERT_EQ(entries.size(), 2u);
    // lina entered second, so she is the second entry of the list.
    EXPECT_EQ(entries[1].key, b.key);
}

TEST_F(RoomServiceTest, TheRoomIsFullAtItsCapacity)
{
    Player a = Enter("tavik", 103), b = Enter("lina", 103), c = Enter("bora", 103);
    // With capacity 3, tavik hears of lina and bora before the fourth login is tried.
    ASSERT_TRUE(a.room->ReceiveId(Room::PlayerEntered));
    ASSERT_TRUE(a.room->ReceiveId(Room::PlayerEntered));
    Player waiting{"mira", std::make_unique<TestClient>(server->LobbyPort()), nullptr, 0, {}};
    ASSERT_EQ(waiting.lobby->LobbyLogin("mira", "mira"), 0);
    TestClient fourth(server->RoomPort(0));
    net::PlayerRecord me;
    me.name.Set("mira");
    // A raw Login record is sent so that the refusal can be read back as the next record.
    ASSERT_TRUE(fourth.SendRoom(103, Room::Login, net::Encoded(me)));
    const auto r = fourth.Receive();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Id(), Room::RoomFull);
    EXPECT_TRUE(a.room->Silent()) << "nobody hears of a refused newcomer";
}

TEST_F(RoomServiceTest, ChatToAllToOneAndAForgedSender)
{
    Player a = Enter("tavik", 201, kSecondHall), b = Enter("lina", 201, kSecondHall), c = Enter("bora", 201, kSecondHall);
    // The entries are drained first so that the chat records are the next ones of interest: tavik
    // heard of two newcomers, lina of one.
    a.room->ReceiveId(Room::PlayerEntered);
    a.room->ReceiveId(Room::PlayerEntered);
    b.room->ReceiveId(Room::PlayerEntered);

    // The sender field names bora's key on purpose. The checks below expect the server to put
    // tavik's key there instead.
    ASSERT_TRUE(a.room->SendRoom(201, Room::Chat, Chat(c.key, 0, "hello all")));
    for (Player* p : {&b, &c}) {
        const auto r = p->room->ReceiveId(Room::Chat);
        ASSERT_TRUE(r) << p->name;
        const auto line = net::ChatRecord::Decode(r->Data());
        EXPECT_EQ(line.sender, a.key) << "the server names the sender";
        EXPECT_EQ(line.receiver, 0);
        EXPECT_EQ(line.text, "hello all");
    }
    ASSERT_TRUE(a.room->SendRoom(201, Room::Chat, Chat(a.key, c.key, "just you")));
    const auto r = c.room->ReceiveId(Room::Chat);
    ASSERT_TRUE(r);
    EXPECT_EQ(net::ChatRecord::Decode(r->Data()).text, "just you");
    EXPECT_TRUE(b.room->Silent());
    EXPECT_TRUE(a.room->Silent()) << "the sender shows his own line himself";
}

TEST_F(RoomServiceTest, DeskListsOfBothModes)
{
    Player a = Enter("tavik", 202, kSecondHall);
    ASSERT_TRUE(a.room->SendRoom(202, Room::DeskListRequest));
    auto r = a.room->ReceiveId(Room::DeskList);
    ASSERT_TRUE(r);
    // A common room answers with a list of this many bytes. The challenge room below answers with
    // fewer.
    EXPECT_EQ(r->Size(), 12408u);

    Player b = Enter("lina", kChallengeRoom, kChallengeHall);
    ASSERT_TRUE(b.room->SendRoom(kChallengeRoom, Room::DeskListRequest));
    r = b.room->ReceiveId(Room::DeskList);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Size(), 208u);
    // Sit on desk 4 carries no seat bytes. The first desk answer is Seated and the second is
    // Placed, whose byte 8 gives the level.
    ASSERT_TRUE(b.room->SendDesk(kChallengeRoom, 4, 0, net::DeskMsg::Sit));
    r = b.room->ReceiveId(Room::Desk);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Data().U8(0), net::DeskMsg::Seated) << "joined the entry desk's ladder";
    r = b.room->ReceiveId(Room::Desk);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Data().U8(0), net::DeskMsg::Placed);
    EXPECT_EQ(r->Data().U8(8), 1) << "at level 1";
}

TEST_F(RoomServiceTest, SeatingRefusalLeavingAndADroppedClient)
{
    Player a = Enter("tavik", 203, kSecondHall), b = Enter("lina", 203, kSecondHall);
    a.room->ReceiveId(Room::PlayerEntered);
    // The second byte is the seat number, as notice.seat and byte 2 of SeatFreed show below.
    const uint8_t seat1[] = {1, 1}, seat2[] = {1, 2};

    ASSERT_TRUE(a.room->SendDesk(203, 7, 0, net::DeskMsg::Sit, seat1));
    auto r = a.room->ReceiveId(Room::Desk);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Data().U8(0), net::DeskMsg::Seated);
    // The desk record inside a Seated answer starts at byte 16 of the message.
    EXPECT_EQ(net::DeskRecord::Decode(r->Reader().From(16)).seats[0].player.name.Str(), "tavik");
    r = b.room->ReceiveId(Room::SeatTaken);
    ASSERT_TRUE(r);
    auto notice = net::SeatNotice::Decode(r->Data());
    EXPECT_EQ(notice.desk, 7);
    EXPECT_EQ(notice.seat, 1);
    EXPECT_EQ(notice.entry.player.name.Str(), "tavik");

    ASSERT_TRUE(b.room->SendDesk(203, 7, 0, net::DeskMsg::Sit, seat1));
    // The refusal sends nothing back, so the test can only wait 300 ms for silence.
    EXPECT_TRUE(b.room->Silent(300ms)) << "a taken seat is refused without an answer";
    ASSERT_TRUE(b.room->SendDesk(203, 7, 0, net::DeskMsg::Sit, seat2));
    ASSERT_TRUE(b.room->ReceiveId(Room::Desk));

    ASSERT_TRUE(b.room->SendDesk(203, 7, 0, net::DeskMsg::LeaveSeat, seat2));
    r = a.room->ReceiveId(Room::SeatFreed);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Data().U8(2), 2);
    ASSERT_TRUE(b.room->ReceiveId(Room::SeatFreed)) << "the whole room hears of it";

    // The connection is closed without a Leave. The server still frees seat 1 of desk 7 and then
    // reports tavik gone, in that order.
    a.room->Close();
    r = b.room->ReceiveId(Room::SeatFreed);
    ASSERT_TRUE(r) << "a dropped client's seat is freed";
    EXPECT_EQ(r->Data().U8(0), 7);
    EXPECT_EQ(r->Data().U8(2), 1);
    r = b.room->ReceiveId(Room::PlayerLeft);
    ASSERT_TRUE(r);
    EXPECT_EQ(net::PlayerEntry::Decode(r->Data()).key, a.key);
}

} // namespace
