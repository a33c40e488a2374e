// The challenge panel and its ladder window: the ladder's geometry for both ladder
// sizes, live ladder messages drawn into the canvas, scrolling and dragging, and the
// panel's labels and its one way out.
#include "net/LadderSeatNotice.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/QueueNotice.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "roomclient/ColGameDeskGround.h"
#include "roomclient/ColPanelDlg.h"
#include "roomclient/ColPanelOwner.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using net::DeskMsg::LadderGameStarted;
using net::DeskMsg::LadderSeatTaken;
using net::DeskMsg::QueueJoined;
using net::DeskMsg::QueueLeft;

// Ladder kinds as passed to the ladder and panel constructors, named by the number of levels they
// give.
constexpr uint8_t kThreeLevels = 11;
constexpr uint8_t kFiveLevels = 13;

// Only the name is set, which is all the drawing and the name checks use.
net::SeatEntry Player(const char* name)
{
    net::SeatEntry entry;
    entry.player.name = name;
    return entry;
}

net::MsgRecord SeatTaken(uint8_t level, uint8_t desk, uint8_t seat, const char* name)
{
    return net::MsgRecord::Build(LadderSeatTaken, net::Encoded(net::LadderSeatNotice{level, desk, seat, Player(name)}));
}

// The queue id chooses joined or left. The default empty name suits a leave notice.
net::MsgRecord Queue(uint8_t id, uint8_t level, uint8_t place, const char* name = "")
{
    return net::MsgRecord::Build(id, net::Encoded(net::QueueNotice{level, place, Player(name)}));
}

// Pixels other than the background inside `area` of the canvas: something was written there.
int NamePixels(const QImage& canvas, const QRect& area)
{
    // A count, not a flag, so callers can check both that something was drawn and that an area is
    // fully back to the background.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += canvas.pixelColor(x, y) != CColGameDeskGround::kBackground;
    return n;
}

class LadderWindowTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    QWidget parent;
};

TEST_F(LadderWindowTest, ThreeLevelsStandInA640By520Canvas)
{
    CColGameDeskGround ladder(&parent, QRect(0, 0, 450, 400), 101, kThreeLevels);
    EXPECT_EQ(ladder.CanvasSize(), QSize(640, 520));
    // The canvas image is larger than the ladder's used area of 640 by 520.
    EXPECT_EQ(ladder.Canvas().size(), QSize(1024, 768));
    // Cells are 120 square, 160 apart. Each level is shifted 80 right and 160 up from the one
    // below: three desks at y 360, two at 200 and one at 40.
    const QPoint desks[] = {{40, 360}, {200, 360}, {360, 360}, {120, 200}, {280, 200}, {200, 40}};
    for (int g = 1; g <= 6; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(ladder.Desk(g).Cell(), QRect(desks[g - 1], QSize(120, 120)));
        EXPECT_EQ(ladder.Desk(g).LabelText(), QStringLiteral("- %1 -").arg(g));
        EXPECT_EQ(ladder.Desk(g).Seats(), 2);
    }
    // The queue column starts at x 480, to the right of the three desk columns. Level 2's places 1
    // to 5 stack upward from y 320, and level 3's places (6 to 10) stack upward from y 160.
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(ladder.QueueRect(q), QRect(480, 320 - q * 20, 160, 20)) << q;
    for (int q = 6; q <= 10; ++q)
        EXPECT_EQ(ladder.QueueRect(q), QRect(480, 160 - (q - 5) * 20, 160, 20)) << q;
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100}) << "the queue column's pause";
}

TEST_F(LadderWindowTest, FiveLevelsHaveFifteenDesksAndTwentyPlaces)
{
    CColGameDeskGround ladder(&parent, QRect(0, 0, 450, 400), 101, kFiveLevels);
    // 960 is five desk columns of 160 plus the 160-wide queue column, and 840 is five rows of 160
    // plus 40.
    EXPECT_EQ(ladder.CanvasSize(), QSize(960, 840));
    EXPECT_EQ(ladder.Canvas().size(), QSize(1024, 840));
    EXPECT_EQ(ladder.State().desks.size(), 15u);
    EXPECT_EQ(ladder.State().queue.size(), 20u);
    EXPECT_EQ(ladder.Desk(15).Cell(), QRect(360, 40, 120, 120)) << "the top desk, centred";
    // Place 20, the fifth of the top queued level, sits at y 840 - 780 = 60 in the column at x
    // 800.
    EXPECT_EQ(ladder.QueueRect(20), QRect(800, 840 - (4 * 160 + 40 + 5 * 20), 160, 20));
}

TEST_F(LadderWindowTest, GetDeskPosInvertsTheDeskNumberAndRefusesOneBeyond)
{
    int level = 0;
    int desk = 0;
    // With five levels, 12 minus the 5 desks of level 1 and the 4 of level 2 leaves desk 3 of
    // level 3.
    EXPECT_TRUE(CColGameDeskGround::GetDeskPos(5, 12, level, desk));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(desk, 3);
    // Three levels have six desks, so 7 is refused, the outputs are left as they were and a box is
    // raised.
    EXPECT_FALSE(CColGameDeskGround::GetDeskPos(3, 7, level, desk));
    EXPECT_EQ(level, 3) << "unchanged";
    EXPECT_EQ(desk, 3);
    EXPECT_EQ(boxes.Texts(), QStringList{"[CColGameDeskGround::GetDeskPos],没有这么大的游戏桌号码"});
}

TEST_F(LadderWindowTest, LadderMessagesDrawSeatsQueuesAndGames)
{
    CColGameDeskGround ladder(&parent, QRect(0, 0, 450, 400), 101, kThreeLevels);
    ladder.OnLadderMsg(SeatTaken(2, 1, 2, "lina").Bytes());
    EXPECT_TRUE(ladder.Desk(4).IsOccupied(2));
    EXPECT_EQ(ladder.Desk(4).SeatName(2), "lina");
    EXPECT_GT(NamePixels(ladder.Canvas(), ladder.Desk(4).NameRect(2)), 0);

    // The payload is a level and a desk. Level 2 desk 1 is ladder desk 4, which becomes busy.
    ladder.OnLadderMsg(net::MsgRecord::Build(LadderGameStarted, std::vector<uint8_t>{2, 1}).Bytes());
    EXPECT_EQ(ladder.Desk(4).State(), 1);

    // Level 3 place 2 is queue place 5 + 2 = 7, since level 2 holds places 1 to 5.
    ladder.OnLadderMsg(Queue(QueueJoined, 3, 2, "bora").Bytes());
    EXPECT_GT(NamePixels(ladder.Canvas(), ladder.QueueRect(7)), 0);
    ladder.OnLadderMsg(Queue(QueueLeft, 3, 2).Bytes());
    EXPECT_EQ(NamePixels(ladder.Canvas(), ladder.QueueRect(7)), 0) << "the place is cleared";

    // Off the ladder: nothing changes, nothing is drawn.
    const QImage before = ladder.Canvas().copy();
    // Level 1 has only three desks, level 3's queue only five places, and there is no level 4.
    // None of these messages may touch the canvas.
    ladder.OnLadderMsg(SeatTaken(1, 4, 1, "mira").Bytes());
    ladder.OnLadderMsg(Queue(QueueJoined, 3, 6, "mira").Bytes());
    ladder.OnLadderMsg(Queue(QueueJoined, 4, 1, "mira").Bytes());
    EXPECT_EQ(ladder.Canvas(), before);

    // Reset clears seats and states, and it redraws the canvas to match a newly built ladder.
    ladder.Reset();
    EXPECT_FALSE(ladder.Desk(4).IsOccupied(2));
    EXPECT_EQ(ladder.Desk(4).State(), 0);
    const CColGameDeskGround fresh(&parent, QRect(0, 0, 450, 400), 101, kThreeLevels);
    EXPECT_EQ(ladder.Canvas(), fresh.Canvas()) << "the ladder is drawn empty again";
}

TEST_F(LadderWindowTest, ALongNameAtTheRightHandDeskEndsAtItsCellOutOfTheQueueColumn)
{
    CColGameDeskGround ladder(&parent, QRect(0, 0, 450, 400), 101, kThreeLevels);
    // Ten bytes, far wider than 6 pixels each in any face.
    ladder.OnLadderMsg(SeatTaken(1, 3, 2, "WWWWWWWWWW").Bytes());
    const CColSmallDesk& desk = ladder.Desk(3);
    const QRect name = desk.NameRect(2);
    // Desk 3 is the rightmost of level 1, so its cell ends at 479 and the queue column starts at
    // 480. This makes the clipping of long names visible.
    ASSERT_EQ(desk.Cell().right() + 1, ladder.QueueRect(1).left()) << "the desk borders the queue column";
    const QRect column(ladder.QueueRect(1).left(), name.top(), CColGameDeskGround::kQueueColumn, name.height());
    EXPECT_EQ(NamePixels(ladder.Canvas(), column), 0) << "nothing runs into the queue column";
    // The last 12 pixels of the cell must hold name pixels, so the name is clipped at the edge
    // rather than left out.
    EXPECT_GT(NamePixels(ladder.Canvas(), QRect(desk.Cell().right() - 11, name.top(), 12, name.height())), 0)
        << "the name ends at the cell's edge";

    // Freed, the name goes with no trace beside the cell.
    ladder.OnLadderMsg(net::MsgRecord::Build(net::DeskMsg::LadderSeatFreed,
                                             net::Encoded(net::LadderSeatNotice{1, 3, 2, {}}))
                           .Bytes());
    // The row checked runs the canvas's full width and half a font height below the name's
    // rectangle, so any leftover pixels of the old name would be found.
    const QRect row(0, name.top(), ladder.CanvasSize().width(), name.height() + CGameDesk::kFontHeight / 2);
    EXPECT_EQ(NamePixels(ladder.Canvas(), row), 0);
}

TEST_F(LadderWindowTest, LoadTakesTheWholeState)
{
    CColGameDeskGround ladder(&parent, QRect(0, 0, 450, 400), 101, kThreeLevels);
    net::LadderState state = net::LadderState::Empty(3);
    // desks[5] is ladder desk 6 and queue[0] is place 1. The occupied flags are what make them
    // drawn.
    state.desks[5].seats[0] = Player("tavik");
    state.desks[5].seats[0].occupied = 1;
    state.desks[5].ladderState = 7;
    state.queue[0] = Player("wren");
    state.queue[0].queueOccupied = 1;
    // Clearing first means only the pause taken by Load itself is counted.
    clock.ClearSleeps();
    ladder.Load(state);
    EXPECT_EQ(ladder.Desk(6).SeatName(1), "tavik");
    EXPECT_EQ(ladder.Desk(6).State(), 1) << "stored as 0 or 1";
    EXPECT_GT(NamePixels(ladder.Canvas(), ladder.QueueRect(1)), 0);
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100});
}

TEST_F(LadderWindowTest, DraggingMovesTheViewWithinTheCanvasOnly)
{
    CColGameDeskGround small(&parent, QRect(0, 0, 300, 200), 101, kThreeLevels);
    // The scroll maxima are the canvas size minus the window: 640 - 300 = 340 and 520 - 200 = 320.
    EXPECT_EQ(small.HorizontalBar()->maximum(), 340);
    EXPECT_EQ(small.VerticalBar()->maximum(), 320);
    QTest::mousePress(&small, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_TRUE(small.IsDragging());
    QTest::mouseMove(&small, QPoint(150, 100));
    // Moving the pointer 50 left and 50 up moves the view 50 right and 50 down over the canvas.
    EXPECT_EQ(small.Offset(), QPoint(50, 50));
    QTest::mouseMove(&small, QPoint(-900, -900));
    // A large drag stops at the scroll maxima, and the scroll bars follow the offset.
    EXPECT_EQ(small.Offset(), QPoint(340, 320)) << "clamped to the canvas";
    EXPECT_EQ(small.HorizontalBar()->value(), 340);
    QTest::mouseRelease(&small, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_FALSE(small.IsDragging());

    CColGameDeskGround large(&parent, QRect(0, 0, 700, 600), 101, kThreeLevels);
    QTest::mousePress(&large, Qt::LeftButton, {}, QPoint(200, 150));
    // 700 by 600 is larger than the 640 by 520 canvas, so there is nothing to scroll and a press
    // starts no drag.
    EXPECT_FALSE(large.IsDragging()) << "a window larger than its canvas cannot be dragged";
    QTest::mouseMove(&large, QPoint(100, 50));
    EXPECT_EQ(large.Offset(), QPoint(0, 0));
}

class Owner : public CColPanelOwner {
public:
    // Counts the leave requests made by the panel, which the tests compare with the number of
    // clicks.
    void LeaveChallenge() override { ++left; }
    int left = 0;
};

class ColPanelTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    Owner owner;
    // Declared after the owner so the owner already exists when the panel is given a pointer to
    // it.
    CColPanelDlg panel{&owner, kThreeLevels};
};

TEST_F(ColPanelTest, LabelsShowTheRecordAndThePlace)
{
    net::PlayerRecord me;
    me.name = "tavik";
    // A negative point count is shown as it is, minus sign included.
    me.points = -12;
    me.tally = 40;
    panel.SetMyInfo(me);
    EXPECT_EQ(panel.Text(CColPanelDlg::kName), "tavik");
    EXPECT_EQ(panel.Text(CColPanelDlg::kPoints), "-12");
    EXPECT_EQ(panel.Text(CColPanelDlg::kTally), "40");
    // Desk 0 means the player is waiting, not seated, and the desk field shows the waiting label.
    panel.ShowPlace(2, 0);
    EXPECT_EQ(panel.Text(CColPanelDlg::kLevel), "第 2 关");
    EXPECT_EQ(panel.Text(CColPanelDlg::kDesk), "等 待");
    panel.ShowPlace(3, 6);
    EXPECT_EQ(panel.Text(CColPanelDlg::kDesk), "第 6 桌");
    // ResetPanel goes back to level 1 desk 1, the same place a lost climb leaves the panel in.
    panel.ResetPanel();
    EXPECT_EQ(panel.Text(CColPanelDlg::kLevel), "第 1 关");
    EXPECT_EQ(panel.Text(CColPanelDlg::kDesk), "第 1 桌");
}

TEST_F(ColPanelTest, OnlyTheExitButtonLeavesAndHidesThePanel)
{
    panel.show();
    // Neither Esc nor close() may hide the panel, so it is still visible and no leave is counted.
    QTest::keyClick(&panel, Qt::Key_Escape);
    panel.close();
    EXPECT_TRUE(panel.isVisible()) << "Esc and the close box do nothing";
    EXPECT_EQ(owner.left, 0);
    QTest::mouseClick(panel.ExitButton(), Qt::LeftButton);
    EXPECT_EQ(owner.left, 1);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(ColPanelTest, TheLadderFillsTheRightAndTheExitButtonSitsBelowLeft)
{
    EXPECT_GE(panel.width(), CColPanelDlg::kMinWidth);
    EXPECT_GE(panel.height(), CColPanelDlg::kMinHeight);
    panel.show();
    panel.resize(800, 600);
    QCoreApplication::processEvents();
    // The ladder takes everything right of a 150-pixel strip. The exit button is centred in that
    // strip, 20 pixels above the bottom edge.
    EXPECT_EQ(panel.Ladder()->geometry(), QRect(150, 0, 650, 600));
    const QPushButton* exit = panel.ExitButton();
    EXPECT_EQ(exit->x(), (150 - exit->width()) / 2);
    EXPECT_EQ(exit->y(), 600 - exit->height() - 20);
}

} // namespace
