/*
 * Checks how the ground sizes, scrolls and lays out its view, and which modes give it one. Scroll
 * positions count steps of 10 view pixels, and the range is the height of the rows beyond the
 * ground divided by 10. Line steps, pages and wheel notches move the position within that range. A
 * resize keeps the thumb at the same fraction, and a width change lays the desks out again. The
 * last tests check that view requests come out as the ground's signals, and which base view calls
 * bring up a message box.
 */
#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/GameDeskGroundClient.h"

#include "net/DeskList.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/PlayerRecord.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor kRoom(82, 113, 156);

// A ground in a shown top-level window, so that geometry changes arrive at once.
class DeskGroundTest : public ::testing::Test {
protected:
    void Make(QSize size, uint8_t mode = CGameDeskGround::kCommonMode, uint8_t gameType = 1)
    {
        top = std::make_unique<QWidget>();
        top->resize(size.width() + 10, size.height() + 10);
        top->show();
        ground = new CGameDeskGround;
        // Id 101 and the room colour stay fixed; the mode chooses which view the ground makes, if
        // any.
        ground->Create(QRect(QPoint(0, 0), size), top.get(), 101, mode, gameType, kRoom);
    }
    CCommonDeskGroundClient* View() const
    {
        return qobject_cast<CCommonDeskGroundClient*>(ground->Client());
    }
    int Pos() const { return ground->ScrollBar()->value(); }

    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<QWidget> top;
    CGameDeskGround* ground = nullptr;
};

// 15 columns of 160 pixels give 7 rows of desks, 840 pixels.
constexpr int kSevenRowsWidth = 15 * 160 + CGameDeskGround::kScrollBarWidth;

TEST_F(DeskGroundTest, ScrollRangeCoversTheRowsBelowTheGround)
{
    Make({kSevenRowsWidth, 400});
    ASSERT_NE(View(), nullptr);
    // 100 desks in 15 columns need 7 rows, and 7 × 120 = 840.
    EXPECT_EQ(View()->height(), 840);
    // (840 − 400) / 10 = 44 steps.
    EXPECT_EQ(ground->ScrollBar()->maximum(), 44);
    // The 15-pixel-wide bar runs down the right edge, while ViewRect still spans the whole ground
    // width.
    EXPECT_EQ(ground->ScrollBar()->geometry(), QRect(kSevenRowsWidth - 15, 0, 15, 400));
    EXPECT_EQ(View()->ViewRect(), QRect(0, 0, kSevenRowsWidth, 400));
}

TEST_F(DeskGroundTest, LineStepsMoveTwentyAndClampAtTheEnd)
{
    Make({kSevenRowsWidth, 400});
    QScrollBar* bar = ground->ScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Each single step adds 20, giving 0, 20 and 40, and the third step is cut from 60 to 44.
    EXPECT_EQ(Pos(), 40);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Pos(), 44);
    // Position 44 shows view pixels 440 to 839.
    EXPECT_EQ(View()->y(), -440);
    EXPECT_EQ(View()->ViewRect(), QRect(0, 440, kSevenRowsWidth, 400));
    // Paging up from 44 lands on 4, a page of 40 steps here, and the next page clamps at 0.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Pos(), 4);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Pos(), 0);
    EXPECT_EQ(View()->y(), 0);
}

TEST_F(DeskGroundTest, WheelNotchMovesTwelveSteps)
{
    Make({kSevenRowsWidth, 400});
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ground, &event);
    };
    // A notch of 120 is 12 steps, or 120 pixels. −360 would reach 48 and stops at 44, and 1200 up
    // stops at 0.
    wheel(-120);
    EXPECT_EQ(Pos(), 12);
    EXPECT_EQ(View()->y(), -120);
    wheel(-360);
    EXPECT_EQ(Pos(), 44);
    wheel(120);
    EXPECT_EQ(Pos(), 32);
    wheel(1200);
    EXPECT_EQ(Pos(), 0);
}

TEST_F(DeskGroundTest, ResizeKeepsTheThumbsFraction)
{
    // 840 - 440 = 400 pixels to scroll: range 40.
    Make({kSevenRowsWidth, 440});
    ASSERT_EQ(ground->ScrollBar()->maximum(), 40);
    // 20 of 40 is halfway. The new range is (840 − 640) / 10 = 20, so halfway becomes 10, the view
    // moves to y −100 and shows from pixel 100.
    ground->ScrollBar()->setValue(20);
    ground->resize(kSevenRowsWidth, 640);
    EXPECT_EQ(ground->ScrollBar()->maximum(), 20);
    EXPECT_EQ(Pos(), 10);
    EXPECT_EQ(View()->y(), -100);
    EXPECT_EQ(View()->ViewRect(), QRect(0, 100, kSevenRowsWidth, 640));
}

TEST_F(DeskGroundTest, GroundTallerThanItsRowsScrollsNothing)
{
    Make({kSevenRowsWidth, 1000});
    // 840 pixels of rows fit in 1000, so the range is 0 and the wheel moves nothing.
    EXPECT_EQ(ground->ScrollBar()->maximum(), 0);
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ground, &event);
    EXPECT_EQ(Pos(), 0);
    EXPECT_EQ(View()->y(), 0);
    // From a range of nothing to one with rows to scroll: the thumb starts at the top.
    ground->resize(kSevenRowsWidth, 400);
    EXPECT_EQ(ground->ScrollBar()->maximum(), 44);
    EXPECT_EQ(Pos(), 0);
}

TEST_F(DeskGroundTest, NarrowingTheGroundLaysTheDesksOutAgain)
{
    Make({515, 400});
    CCommonDeskGroundClient* view = View();
    ASSERT_TRUE(view->Grid());
    // 500 view pixels fit three 160-pixel columns. 100 desks make 34 rows of 120, or 4080 pixels,
    // and desk 4 opens row 2 at x 3.
    EXPECT_EQ(view->Grid()->Columns(), 3);
    EXPECT_EQ(view->height(), 4080);
    EXPECT_EQ(view->Desk(4)->Cell(), QRect(3, 120, 160, 120));
    EXPECT_EQ(ground->ScrollBar()->maximum(), (4080 - 400) / 10);

    // 175 less the bar leaves one column: 100 rows, 12000 pixels, and desk 4 at y 360.
    ground->resize(175, 400);
    EXPECT_EQ(view->Grid()->Columns(), 1);
    EXPECT_EQ(view->height(), 12000);
    EXPECT_EQ(view->Desk(4)->Cell(), QRect(0, 360, 160, 120));
    EXPECT_EQ(ground->ScrollBar()->maximum(), (12000 - 400) / 10);

    // Too narrow for one desk: the previous layout stays.
    ground->resize(100, 400);
    EXPECT_EQ(view->Grid()->Columns(), 1);
    EXPECT_EQ(view->height(), 12000);
    EXPECT_EQ(view->Desk(4)->Cell(), QRect(0, 360, 160, 120));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// One row per mode: whether a view is made, and the boxes at creation and for a desk message.
struct ModeCase {
    const char* name;
    uint8_t mode;
    bool hasView;
    QStringList boxesAtCreation;
    QStringList boxesForADeskMessage;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeskGroundModes : public DeskGroundTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DeskGroundModes, ChooseTheViewOnce)
{
    const ModeCase& c = GetParam();
    Make({500, 400}, c.mode);
    // Modes 1 and 2 make a view and mode 3 silently makes none; modes 0 and 4 complain at creation
    // and again at each desk message.
    EXPECT_EQ(ground->Client() != nullptr, c.hasView);
    EXPECT_EQ(boxes.Texts(), c.boxesAtCreation);

    boxes.Clear();
    const net::MsgRecord started = net::MsgRecord::Build(net::RoomMsg::GameStarted, std::vector<uint8_t>{1});
    ground->OnGemeDeskMsg(started.Bytes());
    EXPECT_EQ(boxes.Texts(), c.boxesForADeskMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DeskGroundModes,
    ::testing::Values(ModeCase{"common", 1, true, {}, {}},
                      ModeCase{"challenge", 2, true, {}, {}},
                      ModeCase{"three", 3, false, {}, {}},
                      ModeCase{"four", 4, false, {"[CGameDeskGround::OnCreate]未知游戏模式类型"},
                               {"[CGameDeskGround::OnGemeDeskMsg]m_pClient isn't exist "}},
                      ModeCase{"zero", 0, false, {"[CGameDeskGround::OnCreate]未知游戏模式类型"},
                               {"[CGameDeskGround::OnGemeDeskMsg]m_pClient isn't exist "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeskGroundTest, ViewRequestsReachTheRoomSide)
{
    Make({500, 400});
    std::vector<bool> playing;
    std::vector<int32_t> points;
    std::vector<std::vector<uint8_t>> sent;
    QObject::connect(ground, &CGameDeskGround::PlayingChanged, [&](bool p) { playing.push_back(p); });
    QObject::connect(ground, &CGameDeskGround::PointsChanged, [&](int32_t p) { points.push_back(p); });
    QObject::connect(ground, &CGameDeskGround::DeskBytesToSend,
                     [&](const uint8_t* d, uint16_t n) { sent.emplace_back(d, d + n); });
    // 1 and 0 reach PlayingChanged as true and false, and the points and bytes pass on unchanged.
    View()->SetPlaying(1);
    View()->SetPlaying(0);
    View()->SetMyPoints(-40);
    const uint8_t bytes[] = {7, 0, 1, 0, 2, 0};
    View()->SendTransMsg(bytes, sizeof bytes);
    EXPECT_EQ(playing, (std::vector<bool>{true, false}));
    EXPECT_EQ(points, std::vector<int32_t>{-40});
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{7, 0, 1, 0, 2, 0}}));
}

TEST(GameDeskGroundClientBase, OperationsAViewMustOverrideOnlyComplain)
{
    platform::RecordingMessageBoxes boxes;
    CGameDeskGroundClient base;
    // Only OnRcvMsg and SendTransMsg bring up a box; SetViewRect brings up none.
    base.OnRcvMsg(net::MsgRecord::Build(net::RoomMsg::GameStarted).Bytes());
    const uint8_t bytes[] = {1, 0};
    base.SendTransMsg(bytes, sizeof bytes);
    base.SetViewRect(0, 0, 10, 10);
    EXPECT_EQ(boxes.Texts(), (QStringList{"CGameDeskGroundClient::OnRcvMsg",
                                          "子类没有实现这个接口CGameDeskGroundClient::SendTransMsg"}));
}

} // namespace
