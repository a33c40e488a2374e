/*
 * Runs two players through a room end to end against the real server. Each player logs in through
 * a lobby session, and the test then opens one room window per player side by side. A manual clock
 * steps the rooms' timed requests while Until pumps events until each expected state appears. The
 * test checks the player lists, public and private chat, a seat taken by a raw desk message, and
 * the other window's view when one player leaves.
 */
#include "RoomServerRun.h"

#include "roomclient/ChatCtrl.h"
#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/HallClient.h"
#include "roomclient/HallClientOwner.h"

#include "controls/MyEdit.h"
#include "controls/SWListCtrl.h"
#include "net/DeskBytes.h"
#include "net/MsgIds.h"
#include "net/RoomEntry.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QCoreApplication>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// An owner that ignores the room's notices, except CloseRoom, which fails the test.
class QuietOwner : public CHallClientOwner {
public:
    void ShowTip(const QString&) override {}
    void HideTip() override {}
    void SetMyPoints(int32_t) override {}
    void SetGameFlag(CHallClient*, bool) override {}
    void CloseRoom(CHallClient*) override { ADD_FAILURE() << "room reported full"; }
    void ChallengeLeft() override {}
};

// Takes the first hall in common ground mode that has rooms, and builds the entry of that hall's
// first room.
std::optional<net::RoomEntry> FirstCommonRoom(const net::HallList& list)
{
    for (const net::HallEntry& hall : list.halls)
        if (hall.hall.groundMode == static_cast<uint8_t>(net::GroundMode::Common) && !hall.rooms.empty())
            return net::RoomEntry::From(hall.hall, hall.rooms.front());
    return std::nullopt;
}

// True when column 0 of the player list holds exactly this name.
bool Lists(CHallClient* room, const char* name)
{
    return room->PlayerList()->FindItem(0, QString::fromUtf8(name)) >= 0;
}

QString History(CHallClient* room)
{
    return room->ChatCtrl()->History()->toPlainText();
}

// With no receiver given, the message goes to whichever receiver the chat control already has
// selected.
void Say(CHallClient* room, const QString& text, const QString& to = {})
{
    if (!to.isEmpty())
        room->ChatCtrl()->SelectReceiver(to);
    room->ChatCtrl()->Input()->setPlainText(text);
    room->ChatCtrl()->Send();
}

TEST(RoomEndToEnd, TwoPlayersMeetChatTakeASeatAndPart)
{
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    RoomServerRun server({"alice", "bob"});
    ASSERT_TRUE(server.Started()) << server.Failure().toStdString();
    LobbySession lobbyA(server.LobbyPort(), "alice");
    LobbySession lobbyB(server.LobbyPort(), "bob");
    ASSERT_TRUE(lobbyA.LoggedIn()) << lobbyA.Failure().toStdString();
    ASSERT_TRUE(lobbyB.LoggedIn()) << lobbyB.Failure().toStdString();
    const std::optional<net::RoomEntry> entry = FirstCommonRoom(lobbyA.Halls());
    ASSERT_TRUE(entry);

    QWidget top;
    top.resize(1200, 500);
    top.show();
    QuietOwner ownerA;
    QuietOwner ownerB;
    // Each window is 590 pixels wide and sits at x inside the shared top widget, so the two
    // windows do not overlap.
    auto open = [&](CHallClientOwner* owner, const net::PlayerRecord& me, int x) {
        auto* room = new CHallClient(owner);
        room->SetRoomEntry(*entry);
        room->Create(&top, QRect(x, 0, 590, 490), 122);
        room->SetMyInfo(me);
        return room;
    };
    // A QPointer, because alice's window is deleted later in the test.
    QPointer<CHallClient> roomA = open(&ownerA, lobbyA.Me(), 0);
    CHallClient* roomB = open(&ownerB, lobbyB.Me(), 600);

    // Login, player list and desk list, each 500 ms after the answer before it.
    clock.Advance(CRoomSession::kTimerPeriod);
    // The first timer period sends both logins.
    ASSERT_TRUE(Until([&] { return roomA->Session()->IsLoggedIn() && roomB->Session()->IsLoggedIn(); }));
    // The second period requests the player lists.
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(Until([&] { return Lists(roomA, "bob") && Lists(roomB, "alice"); }));
    // Alice's own entry heads her list.
    EXPECT_EQ(roomA->PlayerList()->ItemText(0, 0), QStringLiteral("alice"));
    // Each session's table holds the other player under the key the server gave him.
    auto holds = [](CHallClient* room, CHallClient* other) {
        const std::vector<net::PlayerEntry>& players = room->Session()->Players();
        return std::any_of(players.begin(), players.end(), [&](const net::PlayerEntry& p) {
            return p.key == other->Session()->MyKey() && p.player == other->MyInfo();
        });
    };
    EXPECT_TRUE(holds(roomA, roomB));
    EXPECT_TRUE(holds(roomB, roomA));
    // The third period requests the desk list.
    clock.Advance(CRoomSession::kTimerPeriod);
    auto* viewB = qobject_cast<CCommonDeskGroundClient*>(roomB->DeskGround()->Client());
    ASSERT_NE(viewB, nullptr);
    ASSERT_TRUE(Until([&] { return viewB->Desk(1) && viewB->HasDeskList(); }));

    Say(roomA, QStringLiteral("hello all"));
    const QString toAll = QStringLiteral("[alice]->[所有人] hello all");
    ASSERT_TRUE(Until([&] { return History(roomB).contains(toAll); }));
    // Bob sends privately to the receiver selected by that text, so alice sees the message
    // addressed to 你.
    Say(roomB, QStringLiteral("hi alice"), QStringLiteral("ali"));
    ASSERT_TRUE(Until([&] { return History(roomA).contains(QStringLiteral("[bob]->[你] hi alice")); }));

    // Alice asks for seat 1 of desk 3, as her desk client will.
    const net::MsgRecord sit = net::MsgRecord::Build(net::DeskMsg::Sit, std::vector<uint8_t>{1, 1});
    // The sit record is wrapped for desk 3, and bob's view must then show alice in seat 1.
    roomA->Session()->SendDeskMsg(net::DeskBytes::Build(3, 0, sit.Bytes()));
    ASSERT_TRUE(Until([&] { return viewB->Desk(3)->IsOccupied(1); }));
    EXPECT_EQ(viewB->Desk(3)->SeatName(1), QStringLiteral("alice"));

    // Deleting alice's window ends her room session, so bob's list, his chat history and his
    // session's table must all drop her.
    delete roomA;
    ASSERT_TRUE(Until([&] { return !Lists(roomB, "alice"); }));
    EXPECT_TRUE(History(roomB).contains(QStringLiteral("alice离开房间")));
    EXPECT_EQ(roomB->Session()->Players().size(), 1u);
    // No message box appeared at any step of the test.
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
}

} // namespace
