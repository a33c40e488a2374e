// The challenge desk client in a real challenge view: joining an entry desk, the
// placements, queue waits and ladder changes on its panel, the game dialog of each
// level, and the four ways a climb ends; what goes out read from the desk bytes.
#include "SentDeskBytes.h"
#include "games/TestGame.h"

#include "roomclient/ColDeskClient.h"
#include "roomclient/ColDeskGroundClient.h"
#include "roomclient/ColGameDeskGround.h"
#include "roomclient/ColPanelDlg.h"
#include "roomclient/GameDeskGround.h"

#include "net/ChallengeJoined.h"
#include "net/DeskList.h"
#include "net/LadderPlacement.h"
#include "net/LadderSeatNotice.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/QueueNotice.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace net::DeskMsg;
// The room colour handed to the desk ground when it is created.
const QColor kRoom(82, 113, 156);
// A join tag that the tests send in Seated and expect back as the first byte of every ladder
// message the client sends out.
constexpr uint8_t kTag = 9;

using Out = SentDesk;

class ColDeskClientTest : public ::testing::Test {
protected:
    // The ladder kind picks the ladder size: 11 gives three levels and 13 gives five, as the
    // constants in the panel tests name them.
    void Make(uint8_t ladderKind)
    {
        top = std::make_unique<QWidget>();
        top->resize(530, 410);
        top->show();
        ground = new CGameDeskGround;
        ground->Create(QRect(0, 0, 515, 400), top.get(), 101, CGameDeskGround::kChallengeMode, ladderKind, kRoom);
        view = qobject_cast<CColDeskGroundClient*>(ground->Client());
        // Each game dialog is a CTestGame built from the game type in the placement, so the tests
        // can read back which game each level opened.
        view->SetDialogMaker([](const net::GameFacts& game) { return std::make_unique<CTestGame>(game.gameType); });
        // Every desk message the ground sends is appended to `sent`. Tests compare it as desk,
        // sub-channel, message id and payload.
        RecordSent(ground, sent);
        QObject::connect(ground, &CGameDeskGround::PlayingChanged, [this](bool on) { playing.push_back(on); });
        QObject::connect(ground, &CGameDeskGround::ChallengeEnded, [this] { ++ended; });
        // An empty challenge desk list arrives before any click, because the view tracks no desk
        // under the mouse until a desk list has been received.
        ground->OnGemeDeskMsg(net::MsgRecord::Build(net::RoomMsg::DeskList,
                                                    net::DeskList::EncodeChallenge({}))
                                  .Bytes());
    }
    void ClickEntry(int desk)
    {
        const QPoint at = view->Desk(desk)->PictureRect().center();
        // The move comes first so the desk is under the mouse when the press and release arrive,
        // which is the order a real click takes.
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
    }
    void Desk(uint8_t id, std::vector<uint8_t> data = {})
    {
        const net::MsgRecord inner = net::MsgRecord::Build(id, data);
        // A desk message reaches the client wrapped in a room Desk record, as it arrives from the
        // room.
        ground->OnGemeDeskMsg(net::MsgRecord::Build(net::RoomMsg::Desk, inner.Bytes()).Bytes());
    }
    // Joins entry desk `entry` with join tag kTag and an empty ladder.
    void Join(int entry)
    {
        ClickEntry(entry);
        // The empty ladder is sized from the panel's own ladder, so the same helper works for both
        // ladder kinds.
        Desk(Seated, net::Encoded(net::ChallengeJoined{kTag, net::LadderState::Empty(Client()->Panel()->Ladder()->Levels())}));
    }
    void Place(uint8_t level, uint8_t desk, uint8_t seat)
    {
        Desk(Placed, net::Encoded(net::LadderPlacement{level, desk, seat, {}}));
    }
    void Queue(uint8_t level, uint8_t place) { Desk(Queued, net::Encoded(net::QueueNotice{level, place, {}})); }
    CColDeskClient* Client() const { return view->DeskClient(); }
    CColPanelDlg* Panel() const { return Client()->Panel(); }
    CSmallDeskClient* Small() const { return Client()->SmallDeskClient(); }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    std::unique_ptr<QWidget> top;
    CGameDeskGround* ground = nullptr;
    CColDeskGroundClient* view = nullptr;
    std::vector<Out> sent;
    std::vector<bool> playing;
    int ended = 0;
};

TEST_F(ColDeskClientTest, AWholeClimbWithAQueueWaitAndASecondClimbAfterIt)
{
    Make(11);
    ClickEntry(7);
    ASSERT_NE(Client(), nullptr);
    // Clicking entry desk 7 asks to sit there on sub-channel 0. The panel stays hidden until the
    // Seated reply arrives.
    EXPECT_EQ(sent, (std::vector<Out>{{7, 0, Sit, {}}}));
    EXPECT_FALSE(Panel()->isVisible()) << "the panel shows once joined";
    Desk(Seated, net::Encoded(net::ChallengeJoined{kTag, net::LadderState::Empty(3)}));
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(playing, std::vector<bool>{true});

    struct Step {
        uint8_t level, desk, seat;
        int g;
        uint8_t gameType;
    };
    // Each g is the ladder desk number: the desks of the lower levels plus the desk within the
    // level. Level 2 desk 1 gives 3 + 1 = 4, and level 3 desk 1 gives 3 + 2 + 1 = 6.
    const Step steps[] = {{1, 2, 1, 2, 1}, {2, 1, 2, 4, 2}, {3, 1, 1, 6, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.g);
        if (s.level == 2) {
            // A queue notice between levels closes the previous level's dialog, enables the panel
            // again and shows the waiting label in the desk field.
            Queue(2, 1);
            EXPECT_EQ(boxes.Texts().last(), "进入第2关等待队列,请耐心等待...");
            EXPECT_EQ(Small(), nullptr) << "the last level's dialog closes";
            EXPECT_TRUE(Panel()->isEnabled());
            EXPECT_EQ(Panel()->Text(CColPanelDlg::kDesk), "等 待");
        }
        Place(s.level, s.desk, s.seat);
        ASSERT_NE(Small(), nullptr);
        EXPECT_EQ(Small()->SmallDeskNumber(), s.g);
        EXPECT_EQ(Small()->GameType(), s.gameType);
        EXPECT_EQ(Panel()->Text(CColPanelDlg::kLevel), QStringLiteral("第 %1 关").arg(s.level));
        EXPECT_EQ(Panel()->Text(CColPanelDlg::kDesk), QStringLiteral("第 %1 桌").arg(s.g));
        // The panel is disabled while a ladder desk is held, so the exit button cannot be used in
        // the middle of a game.
        EXPECT_FALSE(Panel()->isEnabled()) << "no exit while at a ladder desk";
        sent.clear();
        Desk(GameStarting);
        // GameStarting is answered on the entry desk with GameRunning, carrying the join tag,
        // level, desk and seat of the current placement.
        EXPECT_EQ(sent, (std::vector<Out>{{7, 0, GameRunning, {kTag, s.level, s.desk, s.seat}}}));
        Desk(GameRunning);
        EXPECT_TRUE(Client()->InGame());
        // NoGame ends the level's game, so the next step's notices start from outside a game.
        Desk(NoGame);
    }
    Desk(AllPassed);
    EXPECT_EQ(boxes.Texts().last(), "恭喜,你通过了所有的关!!");
    EXPECT_EQ(Small(), nullptr);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(playing.back(), false);
    // ChallengeEnded fires once, at the end of the climb, not at the end of each level.
    EXPECT_EQ(ended, 1) << "the lobby refreshes the record";
    EXPECT_FALSE(Client()->IsJoined()) << "passing every level ends the climb";

    sent.clear();
    ClickEntry(8);
    // After a completed climb, a click on another entry desk sends a new Sit request instead of
    // being refused.
    EXPECT_EQ(sent, (std::vector<Out>{{8, 0, Sit, {}}})) << "another climb can start";
}

TEST_F(ColDeskClientTest, AFiveLevelLadderRelaysOnItsLadderDeskNumber)
{
    Make(13);
    Join(4);
    // In the five-level ladder level 1 has 5 desks, so level 2 desk 3 is desk 5 + 3 = 8.
    Place(2, 3, 2);
    ASSERT_NE(Small(), nullptr);
    EXPECT_EQ(Small()->SmallDeskNumber(), 8);
    EXPECT_EQ(Small()->GameType(), 10);
    EXPECT_EQ(Panel()->Text(CColPanelDlg::kDesk), "第 8 桌");
    sent.clear();
    const net::MsgRecord choice = net::MsgRecord::Build(net::GameMsg::MasterChoice, std::vector<uint8_t>{1});
    // A message relayed by the game dialog goes out on the entry desk, with the ladder desk number
    // as its sub-channel.
    Small()->RelayMsg(choice.Bytes().data(), static_cast<uint16_t>(choice.Size()));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].desk, 4) << "desk bytes start with the entry desk";
    EXPECT_EQ(sent[0].subChannel, 8);
}

TEST_F(ColDeskClientTest, ALossEndsTheClimbAndOnlyTheJoinedDeskMayBeClickedMeanwhile)
{
    Make(11);
    Join(5);
    sent.clear();
    // Clicking the joined desk again sends nothing and raises no box. Only a different desk is
    // refused.
    ClickEntry(5);
    EXPECT_TRUE(sent.empty()) << "the joined desk again: nothing";
    ClickEntry(6);
    EXPECT_EQ(boxes.Texts(), QStringList{"请先退出原来的游戏"});
    EXPECT_TRUE(sent.empty());
    Place(2, 1, 1);
    // The Lost payload carries the level, which the box text names. A loss ends the joined state
    // and resets the panel to level 1.
    Desk(Lost, {2});
    EXPECT_EQ(boxes.Texts().last(), "输在了第2关");
    EXPECT_FALSE(Client()->IsJoined());
    EXPECT_EQ(Small(), nullptr);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Panel()->Text(CColPanelDlg::kLevel), "第 1 关") << "the panel is reset";
    EXPECT_EQ(ended, 1);
}

TEST_F(ColDeskClientTest, ClosingTheGameDialogEndsTheClimbAfterTheLeaveQuestion)
{
    Make(11);
    Join(3);
    Place(1, 3, 2);
    Desk(GameRunning);
    sent.clear();
    // The scripted dialog is cancelled, so the closing dialog sends nothing and the climb goes on.
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.reject(); });
    Small()->NotifyClose();
    EXPECT_TRUE(sent.empty()) << "cancelled: the game goes on";
    EXPECT_TRUE(Client()->IsJoined());
    // Clicking the button named "1009" confirms the leave. During a running game this sends
    // ForcedExit with the placement.
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.findChild<QPushButton*>("1009")->click(); });
    Small()->NotifyClose();
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, ForcedExit, {kTag, 1, 3, 2}}}));
    EXPECT_FALSE(Client()->IsJoined());
    EXPECT_EQ(ended, 1);

    Join(3);
    Place(1, 1, 1);
    sent.clear();
    // Without a GameRunning after this placement, closing sends LeaveSeat straight away. The run
    // count of 2 shows that no question was asked this time.
    Small()->NotifyClose();
    EXPECT_EQ(sent, (std::vector<Out>{{3, 0, LeaveSeat, {kTag, 1, 1, 1}}})) << "outside a game: 6";
    EXPECT_EQ(modal.Ran().size(), 2u);
}

TEST_F(ColDeskClientTest, TheExitButtonWhileQueuedSendsThePlaceInTheQueue)
{
    Make(11);
    Join(2);
    Place(1, 1, 1);
    Queue(3, 2);
    sent.clear();
    // While queued, the exit button sends LeaveQueue with the queue's level and place instead of a
    // seat. It also hides the panel and ends the climb.
    QTest::mouseClick(Panel()->ExitButton(), Qt::LeftButton);
    EXPECT_EQ(sent, (std::vector<Out>{{2, 0, LeaveQueue, {kTag, 3, 2}}}));
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Client()->IsJoined());
    EXPECT_EQ(playing.back(), false);
    EXPECT_EQ(ended, 1);
}

TEST_F(ColDeskClientTest, NoticesLadderChangesAndConfirmedBouts)
{
    Make(11);
    ClickEntry(1);
    Desk(DeskFull);
    // A Game message that arrives while no game dialog exists raises a box naming the handler, and
    // nothing is forwarded.
    Desk(Game, std::vector<uint8_t>(8));
    EXPECT_EQ(boxes.Texts(), (QStringList{"游戏桌暂时满了!", "[CColDeskClient::OnSamllDeskRcvMsg]小游戏桌的消息"}));
    Desk(Seated, net::Encoded(net::ChallengeJoined{kTag, net::LadderState::Empty(3)}));
    Desk(PleaseWait);
    EXPECT_EQ(boxes.Texts().last(), "请稍等,游戏一会开始!");
    net::SeatEntry lina;
    lina.player.name = "lina";
    // Level 2 desk 2 is ladder desk 3 + 2 = 5, which gets the name. Level 2 has only two desks, so
    // "desk 3" is refused, and desks[5] (ladder desk 6) stays empty.
    Desk(LadderSeatTaken, net::Encoded(net::LadderSeatNotice{2, 2, 1, lina}));
    Desk(LadderSeatTaken, net::Encoded(net::LadderSeatNotice{2, 3, 1, lina}));
    EXPECT_EQ(Panel()->Ladder()->Desk(5).SeatName(1), "lina");
    EXPECT_EQ(Panel()->Ladder()->State().desks[5].seats[0], net::SeatEntry{}) << "desk 3 of level 2 is no desk";

    Place(1, 1, 2);
    sent.clear();
    // The end of a bout sends nothing until ConfirmBouts has arrived. After that it sends NextBout
    // with the placement, without asking the player.
    Client()->OnSmallDeskClientJuOver(Small());
    EXPECT_TRUE(sent.empty()) << "no confirmations asked for";
    Desk(ConfirmBouts);
    Client()->OnSmallDeskClientJuOver(Small());
    EXPECT_EQ(sent, (std::vector<Out>{{1, 0, NextBout, {kTag, 1, 1, 2}}}));
    EXPECT_TRUE(modal.Ran().empty()) << "no question at ladder desks";
}

} // namespace
