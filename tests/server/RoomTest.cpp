/*
 * Exercises server::Room without a network. Each FakeParticipant records what the room delivers to
 * it, and Take hands those records out and empties them, so every check reads only what arrived
 * since the previous Take. Players join in two steps, NextKey for a key and then Join, and they
 * receive the player list only through SendPlayerList. The tests use the gap between joining and
 * listing to show that a member hears of entries and leaves only once his list has been sent. Chat
 * lines are checked for forwarding, rewriting of the sender key and refusal of malformed input,
 * and a challenge room's desk list and refused sit come last.
 */
#include "server/Room.h"

#include "FakeParticipant.h"
#include "TestDesks.h"

#include "net/ByteWriter.h"
#include "net/ChatRecord.h"
#include "net/MsgIds.h"

#include <gtest/gtest.h>

namespace {

using servertest::FakeParticipant;

std::vector<uint8_t> Chat(uint16_t sender, uint16_t receiver, const std::string& text)
{
    return net::Encoded(net::ChatRecord{1, sender, receiver, text});
}

class RoomTest : public ::testing::Test {
protected:
    // desks must stay declared before room. Members are built in declaration order, and room is
    // given desks.services.
    RoomTest() : room({101, 1, 1, 3}, desks.services) {}

    // A newcomer who, like every client, asks for the player list once he is in.
    FakeParticipant& Enter(const std::string& name)
    {
        FakeParticipant& p = EnterUnlisted(name);
        room.SendPlayerList(p);
        // The list answer is dropped so that each test starts with an empty record queue.
        p.Take();
        return p;
    }
    // A newcomer whose list request has not arrived yet.
    FakeParticipant& EnterUnlisted(const std::string& name)
    {
        const auto key = room.NextKey();
        // NextKey is empty once the room holds its capacity of 3. value_or(0) lets the test reach
        // that failure without crashing.
        EXPECT_TRUE(key);
        // Each participant is held by a unique_ptr, so the references returned to the tests stay
        // valid when the vector grows.
        players.push_back(std::make_unique<FakeParticipant>(name, key.value_or(0)));
        room.Join(*players.back());
        return *players.back();
    }
    static std::vector<std::string> Names(const net::MsgRecord& list)
    {
        std::vector<std::string> names;
        for (const net::PlayerEntry& e : net::PlayerEntry::DecodeList(list.Data()))
            names.push_back(e.player.name.Str());
        return names;
    }

    servertest::TestDesks desks;
    server::Room room;
    std::vector<std::unique_ptr<FakeParticipant>> players;
};

TEST_F(RoomTest, EnteringAndLeavingAreToldToTheOthers)
{
    FakeParticipant& a = EnterUnlisted("tavik");
    // The newcomer does not get PlayerEntered for himself.
    EXPECT_TRUE(a.Take().empty()) << "the newcomer gets his own answers, not 15";
    room.SendPlayerList(a);
    a.Take();
    FakeParticipant& b = Enter("lina");
    auto told = a.Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Id(), net::RoomMsg::PlayerEntered);
    EXPECT_EQ(net::PlayerEntry::Decode(told[0].Data()), b.Entry());

    room.Leave(b);
    told = a.Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Id(), net::RoomMsg::PlayerLeft);
    EXPECT_EQ(net::PlayerEntry::Decode(told[0].Data()).key, b.Key());
    EXPECT_TRUE(b.Take().empty());
    // b is no longer a member here, yet Leave is called for him again.
    room.Leave(b);
    EXPECT_TRUE(a.Take().empty()) << "leaving twice tells nobody twice";
}

TEST_F(RoomTest, PlayerListInArrivalOrder)
{
    Enter("tavik");
    FakeParticipant& b = Enter("lina");
    room.SendPlayerList(b);
    const auto list = b.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id(), net::RoomMsg::PlayerList);
    const auto entries = net::PlayerEntry::DecodeList(list[0].Data());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].player.name.Str(), "tavik");
    EXPECT_EQ(entries[1].player.name.Str(), "lina");
    EXPECT_NE(entries[0].key, entries[1].key);
}

TEST_F(RoomTest, OnlyMembersWithTheirListHearOfOthersSoNobodyIsListedTwice)
{
    FakeParticipant& a = Enter("tavik");
    FakeParticipant& b = EnterUnlisted("lina");
    FakeParticipant& c = EnterUnlisted("bora");
    EXPECT_TRUE(b.Take().empty()) << "bora entered before lina's list: her list will name him";
    // tavik has his list, so he hears of both lina and bora.
    EXPECT_EQ(a.Take().size(), 2u);

    room.SendPlayerList(b);
    auto got = b.Take();
    ASSERT_EQ(got.size(), 1u);
    // The list names every member in arrival order, the requester included, and also bora, who
    // entered before it.
    EXPECT_EQ(Names(got[0]), (std::vector<std::string>{"tavik", "lina", "bora"}));

    room.Leave(a);
    got = b.Take();
    ASSERT_EQ(got.size(), 1u) << "after her list she hears of leavers";
    EXPECT_EQ(got[0].Id(), net::RoomMsg::PlayerLeft);
    EXPECT_TRUE(c.Take().empty()) << "bora, without his list, does not";

    FakeParticipant& d = EnterUnlisted("mira");
    got = b.Take();
    ASSERT_EQ(got.size(), 1u) << "and of newcomers";
    EXPECT_EQ(got[0].Id(), net::RoomMsg::PlayerEntered);
    EXPECT_EQ(net::PlayerEntry::Decode(got[0].Data()).key, d.Key());
    EXPECT_TRUE(c.Take().empty());
    room.SendPlayerList(c);
    got = c.Take();
    ASSERT_EQ(got.size(), 1u);
    // tavik has left, so bora's later list holds the three members who remain, mira included.
    EXPECT_EQ(Names(got[0]), (std::vector<std::string>{"lina", "bora", "mira"}));
}

TEST_F(RoomTest, FullAtCapacityAndKeysAreNotReusedAtOnce)
{
    FakeParticipant& a = Enter("a");
    Enter("b");
    Enter("c");
    EXPECT_FALSE(room.NextKey()) << "capacity 3";
    // A Leave frees a place, so NextKey works again. The key it gives still differs from tavik's
    // freed one.
    room.Leave(a);
    const auto key = room.NextKey();
    ASSERT_TRUE(key);
    EXPECT_NE(*key, a.Key());
}

TEST_F(RoomTest, ChatToAllSkipsTheSenderAndCarriesTheServersKey)
{
    FakeParticipant& a = Enter("tavik");
    FakeParticipant& b = Enter("lina");
    FakeParticipant& c = Enter("bora");
    a.Take();
    b.Take();
    // 999 is a sender key that nobody in the room holds.
    const std::vector<uint8_t> line = Chat(999, 0, "hi");
    ASSERT_TRUE(room.Chat(a, net::ByteReader(line)));
    EXPECT_TRUE(a.Take().empty());
    for (FakeParticipant* p : {&b, &c}) {
        const auto got = p->Take();
        ASSERT_EQ(got.size(), 1u);
        const net::ChatRecord r = net::ChatRecord::Decode(got[0].Data());
        EXPECT_EQ(r.sender, a.Key()) << "a forged sender key is replaced";
        EXPECT_EQ(r.text, "hi");
    }
}

TEST_F(RoomTest, ChatToOneReachesOnlyHim)
{
    FakeParticipant& a = Enter("tavik");
    FakeParticipant& b = Enter("lina");
    FakeParticipant& c = Enter("bora");
    a.Take();
    b.Take();
    const std::vector<uint8_t> line = Chat(a.Key(), c.Key(), "psst");
    ASSERT_TRUE(room.Chat(a, net::ByteReader(line)));
    EXPECT_TRUE(b.Take().empty());
    EXPECT_EQ(c.Take().size(), 1u);
    // 4000 is a key held by no member.
    const std::vector<uint8_t> nobody = Chat(a.Key(), 4000, "lost");
    EXPECT_TRUE(room.Chat(a, net::ByteReader(nobody))) << "a receiver who left is no fault";
    EXPECT_TRUE(b.Take().empty());
}

TEST_F(RoomTest, MalformedChatLinesAreRefused)
{
    FakeParticipant& a = Enter("tavik");
    FakeParticipant& b = Enter("lina");
    b.Take();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"SystemLine", net::Encoded(net::ChatRecord{2, 0, 0, "x"})});
    auto longer = Chat(0, 0, "abc");
    // Byte 6 holds the 16-bit text length. These cases set it to 9 or 2 against the three letters
    // of "abc".
    net::ByteWriter(longer).U16(6, 9);
    cases.push_back({"LengthBeyondTheText", longer});
    auto shorter = Chat(0, 0, "abc");
    net::ByteWriter(shorter).U16(6, 2);
    cases.push_back({"LengthShortOfTheText", shorter});
    auto noNul = Chat(0, 0, "abc");
    // The final byte, the terminating nul, is overwritten.
    noNul.back() = 'd';
    cases.push_back({"NoTerminatingNul", noNul});
    auto empty = Chat(0, 0, "");
    // The length is set to 0 and the nul is removed, so no text bytes remain.
    net::ByteWriter(empty).U16(6, 0);
    empty.pop_back();
    cases.push_back({"NoText", empty});
    // Eight bytes, shorter than a whole header.
    cases.push_back({"HeaderCut", std::vector<uint8_t>(8, 1)});
    // A text of exactly kMaxChatText letters is already refused.
    cases.push_back({"TooLong", Chat(0, 0, std::string(server::Room::kMaxChatText, 'x'))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(room.Chat(a, net::ByteReader(c.bytes)));
        EXPECT_TRUE(b.Take().empty());
    }
}

TEST(ChallengeRoom, EntryDeskListAndDeskFull)
{
    servertest::TestDesks desks;
    // A challenge room of no ladder kind has ladders nowhere: every join is refused.
    server::Room room({1001, 2, 1, 10}, desks.services);
    FakeParticipant a("tavik", 1);
    // DeskList builds the record, and Deliver hands it to the participant like any room message.
    a.Deliver(room.DeskList());
    auto got = a.Take();
    EXPECT_EQ(got.at(0).Size(), 208u);
    const auto sit = net::MsgRecord::Build(net::DeskMsg::Sit);
    // Sit on desk 7 with no seat bytes. The answer is a single Desk record whose first byte is
    // DeskFull.
    room.OnDeskMsg(a, 7, 0, net::RecordView(sit.Reader()));
    got = a.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Id(), net::RoomMsg::Desk);
    EXPECT_EQ(got[0].Data().U8(0), net::DeskMsg::DeskFull);
}

} // namespace
