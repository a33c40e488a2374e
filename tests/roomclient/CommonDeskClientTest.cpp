// The common desk client in a real common view: seat clicks, the desk messages of the
// own desk, the start notice, the leave and new-bout questions on scripted modal runs,
// and what goes out, read from the desk bytes the ground hands up.
#include "SentDeskBytes.h"
#include "games/TestGame.h"

#include "roomclient/CommonDeskClient.h"
#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/GameStartDlg.h"

#include "net/DeskList.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace net::DeskMsg;
const QColor kRoom(82, 113, 156);

using Out = SentDesk;

// Each test starts with a shown 530 by 410 window holding a common-mode ground for game type 1,
// whose view already has an all-empty desk list.
class CommonDeskClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        top = std::make_unique<QWidget>();
        top->resize(530, 410);
        top->show();
        ground = new CGameDeskGround;
        ground->Create(QRect(0, 0, 515, 400), top.get(), 101, CGameDeskGround::kCommonMode, 1, kRoom);
        view = qobject_cast<CCommonDeskGroundClient*>(ground->Client());
        // Every game dialog the desk client opens is a CTestGame made from the game type in the
        // facts it gets.
        view->SetDialogMaker([](const net::GameFacts& game) { return std::make_unique<CTestGame>(game.gameType); });
        // From here on, each desk message the ground hands up lands in sent as desk, sub-channel,
        // message id and data.
        RecordSent(ground, sent);
        QObject::connect(ground, &CGameDeskGround::PlayingChanged, [this](bool on) { playing.push_back(on); });
        QObject::connect(ground, &CGameDeskGround::PointsChanged, [this](int32_t p) { points.push_back(p); });
        std::vector<net::DeskRecord> desks(net::kRoomDeskCount);
        // The view ignores the mouse until a desk list arrives, so without this list the clicks
        // below would ask for nothing.
        ground->OnGemeDeskMsg(net::MsgRecord::Build(net::RoomMsg::DeskList, net::DeskList::EncodeCommon(desks)).Bytes());
    }
    void Click(int desk, int seat)
    {
        const QPoint at = view->Desk(desk)->SeatRect(seat).center();
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
    }
    void Desk(uint8_t id, std::vector<uint8_t> data = {})
    {
        // The desk message is built as its own record, and its bytes become the data of a room
        // Desk record, the form OnGemeDeskMsg takes.
        const net::MsgRecord inner = net::MsgRecord::Build(id, data);
        ground->OnGemeDeskMsg(net::MsgRecord::Build(net::RoomMsg::Desk, inner.Bytes()).Bytes());
    }
    void Seated() { Desk(net::DeskMsg::Seated, std::vector<uint8_t>(net::DeskRecord::kSize)); }
    CCommonDeskClient* Client() const { return view->DeskClient(); }
    // Sits at desk 3, seat 1, with a game running; forgets what went out on the way.
    void InGame()
    {
        Click(3, 1);
        Seated();
        Desk(GameRunning);
        // After this, sent holds only what the test itself causes, not the Sit for desk 3.
        sent.clear();
    }
    // The leave question answered with its forced exit or its cancel button.
    void AnswerLeave(int button)
    {
        // Both answers end the run as Rejected. What differs is the button, found by its number as
        // object name: 2 cancels and 1009 forces the exit.
        modal.Script(QDialog::Rejected, [button](QDialog& d) {
            d.findChild<QPushButton*>(QString::number(button))->click();
        });
    }
    void AnswerNewBout(const QString& remind)
    {
        // The reminder text sets how many bouts go by before the next question.
        modal.Script(QDialog::Accepted, [remind](QDialog& d) {
            d.findChild<QComboBox*>()->setCurrentText(remind);
            d.accept();
        });
    }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    std::unique_ptr<QWidget> top;
    CGameDeskGround* ground = nullptr;
    CCommonDeskGroundClient* view = nullptr;
    std::vector<Out> sent;
    std::vector<bool> playing;
    std::vector<int32_t> points;
};

TEST_F(CommonDeskClientTest, SeatClicksAskForSeatsAndGiveTheOldOneBack)
{
    EXPECT_EQ(Client(), nullptr);
    Click(3, 1);
    ASSERT_NE(Client(), nullptr) << "the first click makes the desk client";
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, Sit, {1, 1}}}));
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100}) << "every desk message pauses";

    Seated();
    ASSERT_NE(Client()->SmallDeskClient(), nullptr);
    EXPECT_NE(Client()->SmallDeskClient()->GameDialog(), nullptr) << "the game dialog opens";
    EXPECT_EQ(playing, std::vector<bool>{true});
    Click(3, 1);
    EXPECT_EQ(sent.size(), 1u) << "the seat one holds sends nothing";

    Click(5, 2);
    // The held seat is given back with LeaveSeat under desk 3 before Sit asks for desk 5, seat 2,
    // and the small desk client goes at once.
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, Sit, {1, 1}}, {3, 0, LeaveSeat, {1, 1}}, {5, 0, Sit, {1, 2}}}))
        << "6 for the old seat under the old desk, then 1";
    EXPECT_EQ(Client()->SmallDeskClient(), nullptr);

    // No 2 came: the seat was refused; the next click asks again without a 6.
    Click(7, 1);
    // No Seated came for desk 5, so there is no seat to give back; only the Sit goes out and the
    // count reaches 4.
    EXPECT_EQ(sent.back(), (Out{7, 0, Sit, {1, 1}}));
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(CommonDeskClientTest, AGameAboutToStartShowsTheNoticeAndAnswers)
{
    Click(3, 2);
    Seated();
    sent.clear();
    Desk(GameStarting);
    // GameStarting is answered at once with GameRunning carrying the byte 2, before any
    // GameRunning comes from the room.
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, GameRunning, {2}}}));
    bool notice = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        notice = notice || (qobject_cast<CGameStartDlg*>(w) && w->isVisible());
    EXPECT_TRUE(notice);
    Desk(GameRunning);
    EXPECT_TRUE(Client()->InGame());
    Click(4, 1);
    // In a game, a click on another desk only brings up this box, and sent keeps just the
    // GameRunning answer.
    EXPECT_EQ(boxes.Texts(), QStringList{"请先退出原来的游戏"});
    EXPECT_EQ(sent.size(), 1u) << "nothing sent while in a game";
    Desk(NoGame);
    EXPECT_FALSE(Client()->InGame());
}

TEST_F(CommonDeskClientTest, BoutsAreConfirmedOnTheReminderSchedule)
{
    InGame();
    Desk(ConfirmBouts);
    CSmallDeskClient* small = Client()->SmallDeskClient();
    // Answering "3" asks after bout 1, lets bouts 2 and 3 pass unasked and asks again at bout 4;
    // each of the first three bouts sends NextBout with data 1.
    AnswerNewBout("3");
    Client()->OnSmallDeskClientJuOver(small);
    EXPECT_EQ(modal.Ran().size(), 1u) << "asked after the first bout";
    Client()->OnSmallDeskClientJuOver(small);
    Client()->OnSmallDeskClientJuOver(small);
    EXPECT_EQ(modal.Ran().size(), 1u) << "bouts 2 and 3 go on without asking";
    EXPECT_EQ(sent, (std::vector<Out>(3, Out{3, 0, NextBout, {1}})));

    sent.clear();
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.reject(); });
    Client()->OnSmallDeskClientJuOver(small);
    EXPECT_EQ(modal.Ran().size(), 2u) << "bout 4 asks again";
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, StopBouts, {1}}, {3, 0, LeaveSeat, {1, 1}}}))
        << "stopping gives the seat back";
    EXPECT_EQ(Client()->SmallDeskClient(), nullptr);
    EXPECT_EQ(playing.back(), false);
}

TEST_F(CommonDeskClientTest, WithoutConfirmationsABoutEndSendsNothing)
{
    InGame();
    Client()->OnSmallDeskClientJuOver(Client()->SmallDeskClient());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(modal.Ran().empty());
}

TEST_F(CommonDeskClientTest, ClosingTheDialogInAGameAsksAndOnlyAForcedExitLeaves)
{
    InGame();
    CSmallDeskClient* small = Client()->SmallDeskClient();
    AnswerLeave(2); // IDCANCEL
    Client()->OnSmallDeskClientClose(small);
    EXPECT_TRUE(sent.empty()) << "cancelled: nothing changes";
    EXPECT_TRUE(Client()->InGame());
    EXPECT_EQ(Client()->SmallDeskClient(), small);

    // Answering 1009 sends ForcedExit for group 1, seat 1, and drops the small client, the seat
    // and the game together.
    AnswerLeave(1009);
    Client()->OnSmallDeskClientClose(small);
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, ForcedExit, {1, 1}}}));
    EXPECT_EQ(Client()->SmallDeskClient(), nullptr);
    EXPECT_FALSE(Client()->IsSeated());
    EXPECT_FALSE(Client()->InGame());
    EXPECT_EQ(playing.back(), false);

    // Seated again outside a game, closing just gives the seat back.
    Click(4, 2);
    Seated();
    sent.clear();
    Client()->OnSmallDeskClientClose(Client()->SmallDeskClient());
    EXPECT_EQ(sent, (std::vector<Out>{{4, 0, LeaveSeat, {1, 2}}}));
    EXPECT_EQ(modal.Ran().size(), 2u) << "no question outside a game";
}

TEST_F(CommonDeskClientTest, PointsGoUpEvenWithoutADialogAndDeskMessagesWaitForADeskClient)
{
    // The points record is 28 bytes, with the points as a 32-bit integer at offset 24. Before any
    // seat click there is no desk client to take it.
    Desk(PointsChanged, std::vector<uint8_t>(28, 0));
    EXPECT_TRUE(points.empty()) << "no desk client yet: dropped";
    // A click alone makes the desk client, with no Seated and so no game dialog, and the points
    // now reach PointsChanged.
    Click(3, 1);
    std::vector<uint8_t> record(28, 0);
    net::ByteWriter(record).I32(24, 77);
    Desk(PointsChanged, record);
    EXPECT_EQ(points, std::vector<int32_t>{77});
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

} // namespace
