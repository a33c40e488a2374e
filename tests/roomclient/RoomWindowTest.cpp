/*
 * Drives the room window, CHallClient, inside RoomFixture's shown top-level window: the layout of
 * its five children, expanded and folded through the split button, and how session reports show in
 * the player list, chat history and desk ground. A scripted peer plays the server and the manual
 * clock drives the timers. LogIn and then LoadPlayers must run, in that order, before player or
 * desk checks. FakeRoomOwner records what the window passes upward: tips, points, game flags,
 * challenges and close requests. The last test writes two PNG files under "screenshots" in the
 * working directory.
 */
#include "RoomFixture.h"

#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"

#include "controls/MyEdit.h"
#include "controls/SWComboBox.h"
#include "controls/SWListCtrl.h"
#include "controls/SplitButton.h"
#include "controls/TitleBar.h"
#include "net/DeskList.h"

#include <QDir>
#include <QTest>

namespace {

using namespace roomtest;

// Geometry of the title bar, split button, desk ground, player list and chat at one moment.
struct Places {
    QRect title;
    QRect split;
    QRect ground;
    QRect list;
    QRect chat;
};

class RoomWindowTest : public RoomFixture {
protected:
    Places Now() const
    {
        return {room->TitleBar()->geometry(), room->SplitButton()->geometry(),
                room->DeskGround()->geometry(), room->PlayerList()->geometry(),
                room->ChatCtrl()->geometry()};
    }
    void Click() { QTest::mouseClick(room->SplitButton(), Qt::LeftButton); }
    bool ColumnShown() const { return room->PlayerList()->isVisible() && room->ChatCtrl()->isVisible(); }
};

void ExpectPlaces(const Places& actual, const Places& expected)
{
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.split, expected.split);
    EXPECT_EQ(actual.ground, expected.ground);
    EXPECT_EQ(actual.list, expected.list);
    EXPECT_EQ(actual.chat, expected.chat);
}

TEST_F(RoomWindowTest, ChildrenFillTheRoomArea)
{
    // The room is 590x490, with a 200-wide column at x = 390. The title (370) and split button
    // (20) fill the 390 to its left, and the ground fills the 470 below the 20-pixel title. List
    // and chat split the 490 height into 245 each.
    ExpectPlaces(Now(), {QRect(0, 0, 370, 20), QRect(370, 0, 20, 20), QRect(0, 20, 390, 470),
                         QRect(390, 0, 200, 245), QRect(390, 245, 200, 245)});
    EXPECT_TRUE(ColumnShown());
    EXPECT_EQ(room->ControlId(), 122);
    EXPECT_EQ(room->HallNumber(), 3);
    EXPECT_EQ(room->RoomId(), 2);
}

TEST_F(RoomWindowTest, FoldThenUnfoldReturnsEveryChild)
{
    const Places expanded = Now();
    // Folding hides the column and widens the title to 570 and the ground to 590. List and chat
    // keep their old geometry while hidden.
    Click();
    EXPECT_FALSE(room->IsExpanded());
    EXPECT_FALSE(room->PlayerList()->isVisible());
    EXPECT_FALSE(room->ChatCtrl()->isVisible());
    EXPECT_EQ(room->SplitButton()->text(), QStringLiteral("<"));
    ExpectPlaces(Now(), {QRect(0, 0, 570, 20), QRect(570, 0, 20, 20), QRect(0, 20, 590, 470),
                         expanded.list, expanded.chat});
    Click();
    EXPECT_TRUE(room->IsExpanded());
    EXPECT_TRUE(ColumnShown());
    ExpectPlaces(Now(), expanded);
}

TEST_F(RoomWindowTest, ResizingWhileFoldedKeepsTheColumnHidden)
{
    Click();
    // At 700x400 while folded, the ground takes 700x380 and the title 680. Unfolding gives 700 -
    // 200 = 500 on the left, and list and chat split the 400 height into 200 each.
    room->resize(700, 400);
    EXPECT_FALSE(room->PlayerList()->isVisible());
    EXPECT_EQ(room->DeskGround()->geometry(), QRect(0, 20, 700, 380));
    EXPECT_EQ(room->TitleBar()->geometry(), QRect(0, 0, 680, 20));
    Click();
    ExpectPlaces(Now(), {QRect(0, 0, 480, 20), QRect(480, 0, 20, 20), QRect(0, 20, 500, 380),
                         QRect(500, 0, 200, 200), QRect(500, 200, 200, 200)});
}

// ---- what the window shows of its session

TEST_F(RoomWindowTest, PlayerListPinsTheOwnRowAndNamesReachTheChat)
{
    LogIn();
    LoadPlayers({Entry("zoe", 9, 40), Entry("tavik", 5, 120), Entry("amy", 7, 3)});
    CSWListCtrl* list = room->PlayerList();
    // The own row is pinned at row 0 although tavik came second in the list; column 1 shows the
    // points.
    ASSERT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->ItemText(0, 0), QStringLiteral("tavik"));
    EXPECT_EQ(list->ItemText(0, 1), QStringLiteral("120"));
    EXPECT_EQ(room->ChatCtrl()->NameOfKey(7), QStringLiteral("amy"));
    // The names already present come without entry lines.
    EXPECT_FALSE(History().contains(QStringLiteral("进入房间")));
}

TEST_F(RoomWindowTest, PlayersComingAndGoingChangeRowsNamesAndHistory)
{
    LogIn();
    LoadPlayers({Entry("tavik", 5)});
    peer.Send(PlayerMsg(net::RoomMsg::PlayerEntered, Entry("dup", 8, 11)));
    peer.Send(PlayerMsg(net::RoomMsg::PlayerEntered, Entry("dup", 8, 11)));
    ASSERT_TRUE(Until([&] { return room->PlayerList()->RowCount() == 3; }));
    EXPECT_EQ(room->ChatCtrl()->ReceiverBox()->count(), 3);
    // Each duplicate entry adds a row, a receiver and an entry line. One leave takes off one of
    // each.
    ASSERT_TRUE(Until([&] { return History().count(QStringLiteral("dup进入房间")) == 2; }));

    peer.Send(PlayerMsg(net::RoomMsg::PlayerLeft, Entry("dup", 8)));
    ASSERT_TRUE(Until([&] { return room->PlayerList()->RowCount() == 2; }));
    EXPECT_EQ(room->ChatCtrl()->ReceiverBox()->count(), 2);
    EXPECT_EQ(History().count(QStringLiteral("dup离开房间")), 1);
}

TEST_F(RoomWindowTest, LobbyRecordUpdatesRowZero)
{
    LogIn();
    LoadPlayers({Entry("zoe", 9, 40), Entry("tavik", 5, 120)});
    // A new own record after the list is loaded updates only row 0's points.
    room->SetMyInfo(Record("tavik", 777));
    EXPECT_EQ(room->PlayerList()->ItemText(0, 1), QStringLiteral("777"));
    EXPECT_EQ(room->MyInfo().points, 777);
    EXPECT_EQ(room->PlayerList()->ItemText(1, 1), QStringLiteral("40"));
}

TEST_F(RoomWindowTest, DoubleClickedPlayerBecomesTheReceiver)
{
    LogIn();
    LoadPlayers({Entry("tavik", 5), Entry("zoe", 9)});
    CSWListCtrl* list = room->PlayerList();
    QTreeWidgetItem* zoe = list->topLevelItem(list->FindItem(0, QStringLiteral("zoe")));
    const QPoint at = list->visualItemRect(zoe).center();
    // A single click selects zoe's row before the double click makes zoe the chat receiver.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(room->ChatCtrl()->ReceiverBox()->currentText(), QStringLiteral("zoe"));
}

TEST_F(RoomWindowTest, ChatLinesGoOutAndComeIn)
{
    LogIn(5);
    LoadPlayers({Entry("tavik", 5), Entry("zoe", 9)});
    room->ChatCtrl()->Input()->setPlainText(QStringLiteral("  hi  "));
    room->ChatCtrl()->Send();
    // Login, player list request, the line.
    ASSERT_TRUE(peer.WaitForEnvelopes(3));
    const ReceivedEnvelope& sent = peer.Envelopes().back();
    EXPECT_EQ(sent.Id(), net::RoomMsg::Chat);
    // 23 bytes: the 8-byte header plus 15 payload bytes.
    EXPECT_EQ(sent.bytes.size(), 8u + 15u);

    peer.Send(ChatMsg(9, 5, "hello you"));
    // A line addressed to the own key 5 is shown with the sender's name and "你" as receiver.
    ASSERT_TRUE(Until([&] { return History().contains(QStringLiteral("[zoe]->[你] hello you")); }));
}

TEST_F(RoomWindowTest, DeskListAndDeskBytesTravelThroughTheGround)
{
    LogIn();
    LoadPlayers({Entry("tavik", 5)});
    // One period sends the desk list request before the list arrives.
    clock.Advance(CRoomSession::kTimerPeriod);
    std::vector<net::DeskRecord> desks(net::kRoomDeskCount);
    // desks[1].seats[0] is what Desk(2)->IsOccupied(1) reads. The seat helper in the screenshot
    // test uses the same one-based numbering.
    desks[1].seats[0].player.name = "zoe";
    desks[1].seats[0].occupied = 1;
    peer.Send(Msg(net::RoomMsg::DeskList, net::DeskList::EncodeCommon(desks)));
    auto* view = qobject_cast<CCommonDeskGroundClient*>(room->DeskGround()->Client());
    ASSERT_TRUE(Until([&] { return view->Desk(2)->IsOccupied(1); }));
    EXPECT_EQ(owner.tips.last(), QStringLiteral("hide"));

    const uint8_t desk[] = {12, 0, 1, 0, 2, 0, 0, 0, 0, 0, 1, 2};
    // Goes out unchanged on channel 2 as the fourth envelope, after login, player list request and
    // desk list request.
    room->DeskGround()->SendTransMsg(desk, sizeof desk);
    ASSERT_TRUE(peer.WaitForEnvelopes(4));
    EXPECT_EQ(peer.Envelopes().back().channel, 2);
    EXPECT_EQ(peer.Envelopes().back().bytes, std::vector<uint8_t>(std::begin(desk), std::end(desk)));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// The room session holds the room's one copy of the own record: the lobby's record (27)
// and the desks' points (11) both land there, and the desk view and the login read it.
TEST_F(RoomWindowTest, OneOwnRecordForTheRoomAndItsDesks)
{
    auto* view = qobject_cast<CCommonDeskGroundClient*>(room->DeskGround()->Client());
    ASSERT_NE(view, nullptr);
    // Address equality: the view and the session hold the same record object.
    EXPECT_EQ(&view->MyInfo(), &room->Session()->MyInfo());
    room->SetMyInfo(Record("tavik", 55));
    EXPECT_EQ(view->MyInfo(), Record("tavik", 55));

    // 95 goes to the owner and into the shared record. The login sent afterwards carries 95
    // because it reads that same record.
    view->SetMyPoints(95);
    EXPECT_EQ(owner.points, std::vector<int32_t>{95});
    EXPECT_EQ(room->MyInfo(), Record("tavik", 95));
    EXPECT_EQ(view->MyInfo().points, 95);
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    const std::vector<uint8_t>& login = peer.Envelopes()[0].bytes;
    EXPECT_EQ(std::vector<uint8_t>(login.begin() + 8, login.end()), net::Encoded(Record("tavik", 95)));

    room->SetMyInfo(Record("tavik", 300));
    EXPECT_EQ(view->MyInfo().points, 300);
}

TEST_F(RoomWindowTest, DeskGroundPlayingFlagAndTheEndOfAClimbReachTheOwner)
{
    room->DeskGround()->SetPlaying(1);
    room->DeskGround()->SetPlaying(0);
    // SetPlaying(1) and SetPlaying(0) reach the owner as true, then false.
    EXPECT_EQ(owner.gameFlags, (std::vector<bool>{true, false}));
    room->DeskGround()->ChallengeLeft();
    EXPECT_EQ(owner.challengesLeft, 1);
}

TEST_F(RoomWindowTest, RoomFullClosesTheWindow)
{
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    peer.Send(Msg(net::RoomMsg::RoomFull));
    // The owner is asked to close, then the window is deleted and the connection dropped, with
    // only Login sent.
    ASSERT_TRUE(Until([&] { return !owner.closed.empty(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{"房间人数已经满了，请尝试登陆其他房间"});
    ASSERT_TRUE(Until([&] { return room.isNull(); }));
    ASSERT_TRUE(peer.WaitForClientToGo());
    EXPECT_EQ(peer.Ids(), std::vector<uint8_t>{net::RoomMsg::Login});
}

TEST_F(RoomWindowTest, ClosingALoggedInRoomSaysGoodbye)
{
    LogIn();
    // Deleting the window ends its session, which sends Leave because it had logged in.
    delete room;
    ASSERT_TRUE(peer.WaitForClientToGo());
    EXPECT_EQ(peer.Ids(), (std::vector<uint8_t>{net::RoomMsg::Login, net::RoomMsg::Leave}));
}

// Pictures of a busy room for the documentation, expanded and folded.
TEST_F(RoomWindowTest, ScreenshotsOfABusyRoom)
{
    LogIn(5);
    LoadPlayers({Entry("zoe", 9, 340), Entry("tavik", 5, 120), Entry("amy", 7, 85), Entry("li", 11, 1020)});
    std::vector<net::DeskRecord> desks(net::kRoomDeskCount);
    auto seat = [&](int desk, int s, const char* name) {
        desks[desk - 1].seats[s - 1].player.name = name;
        desks[desk - 1].seats[s - 1].occupied = 1;
    };
    seat(1, 1, "zoe");
    seat(1, 2, "amy");
    desks[0].commonState = 1;
    seat(2, 2, "li");
    seat(4, 1, "tavik");
    clock.Advance(CRoomSession::kTimerPeriod);
    peer.Send(Msg(net::RoomMsg::DeskList, net::DeskList::EncodeCommon(desks)));
    peer.Send(PlayerMsg(net::RoomMsg::PlayerEntered, Entry("bo", 12, 60)));
    peer.Send(ChatMsg(9, 0, "hello everybody"));
    peer.Send(ChatMsg(7, 5, "a game, tavik?"));
    ASSERT_TRUE(Until([&] { return History().contains(QStringLiteral("tavik?")); }));
    room->ChatCtrl()->SelectReceiver(QStringLiteral("am"));
    room->ChatCtrl()->Input()->setPlainText(QStringLiteral("sure, desk 4"));
    room->ChatCtrl()->Send();

    QDir().mkpath(QStringLiteral("screenshots"));
    const QImage expanded = room->grab().toImage();
    Click();
    const QImage folded = room->grab().toImage();
    ASSERT_EQ(expanded.size(), QSize(590, 490));
    EXPECT_TRUE(expanded.save(QStringLiteral("screenshots/room-expanded.png")));
    EXPECT_TRUE(folded.save(QStringLiteral("screenshots/room-folded.png")));
    // Folded, the desks reach where the player list was: desk 3 now stands there.
    EXPECT_EQ(room->DeskGround()->width(), 590);
    // The strip x 390–589, y 20–219 below the title. More than a tenth of its 40000 pixels, that
    // is more than 4000, must differ between the two images.
    const QRect column(390, 20, 200, 200);
    int changed = 0;
    for (int y = column.top(); y <= column.bottom(); ++y)
        for (int x = column.left(); x <= column.right(); ++x)
            changed += folded.pixelColor(x, y) != expanded.pixelColor(x, y);
    EXPECT_GT(changed, column.width() * column.height() / 10);
}

} // namespace
