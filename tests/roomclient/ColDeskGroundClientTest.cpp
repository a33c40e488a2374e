// The challenge room's view of its 100 entry desks: layout, busy states from the room's
// messages, and the raised desk under the mouse.
#include "roomclient/ColDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"

#include "net/DeskList.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The room colour that Make passes to the desk ground.
const QColor kRoom(82, 113, 156);

class ChallengeViewTest : public ::testing::Test {
protected:
    // The ground gets the scroll bar's width on top of viewWidth, so the desk view itself is
    // viewWidth wide.
    void Make(int viewWidth)
    {
        top = std::make_unique<QWidget>();
        top->resize(viewWidth + 25, 410);
        top->show();
        ground = new CGameDeskGround;
        ground->Create(QRect(0, 0, viewWidth + CGameDeskGround::kScrollBarWidth, 400), top.get(), 101,
                       CGameDeskGround::kChallengeMode, 11, kRoom);
        view = qobject_cast<CColDeskGroundClient*>(ground->Client());
    }
    void Receive(const net::MsgRecord& record) { ground->OnGemeDeskMsg(record.Bytes()); }
    void Mouse(QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    void ReceiveDeskList(std::vector<net::EntryDeskEntry> desks = {})
    {
        // The list is padded to the room's full desk count, so tests only fill in the desks they
        // care about.
        desks.resize(net::kRoomDeskCount);
        Receive(net::MsgRecord::Build(net::RoomMsg::DeskList, net::DeskList::EncodeChallenge(desks)));
    }

    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<QWidget> top;
    CGameDeskGround* ground = nullptr;
    CColDeskGroundClient* view = nullptr;
};

TEST_F(ChallengeViewTest, AFiveHundredPixelViewHasTwoColumnsOfEntryDesks)
{
    Make(500);
    ASSERT_NE(view, nullptr) << "challenge mode has its own view";
    ASSERT_TRUE(view->Grid());
    // 500 pixels take two 180-pixel cells. The 140 left over gives 35 on each side of each cell,
    // and 100 desks in 50 rows of 150 give the height of 7500.
    EXPECT_EQ(view->Grid()->Columns(), 2);
    EXPECT_EQ(view->Grid()->Margin(), 35);
    EXPECT_EQ(view->height(), 7500);
    EXPECT_EQ(view->Desk(3)->Cell(), QRect(35, 150, 180, 150));
    // The 50 by 30 picture is centred horizontally in the cell, 35 + (180 - 50) / 2 = 100, and
    // placed 60 below the cell's top.
    EXPECT_EQ(view->Desk(3)->PictureRect(), QRect(100, 210, 50, 30));
    EXPECT_EQ(view->Desk(3)->LabelText(), "- 3 -");
    EXPECT_EQ(view->Desk(3)->Seats(), 0) << "entry desks have no chairs";
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(ChallengeViewTest, AViewNarrowerThanACellSaysSoAndHasNoDesks)
{
    // 179 pixels cannot hold a single 180-pixel cell, so the view raises a box and creates no
    // desks.
    Make(179);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boxes.Texts(), QStringList{"场地太小，放不开游戏桌"});
    EXPECT_EQ(view->Desk(1), nullptr);
}

TEST_F(ChallengeViewTest, DeskStatesFollowTheDeskListAndTheGameMessages)
{
    Make(500);
    std::vector<net::EntryDeskEntry> desks(net::kRoomDeskCount);
    desks[4].state = 7;
    ReceiveDeskList(desks);
    // List entry 4 is desk 5. Its state byte 7 is stored as busy (1), not as 7.
    EXPECT_EQ(view->Desk(5)->State(), 1) << "any non-zero byte is busy";
    EXPECT_EQ(view->Desk(6)->State(), 0);
    // GameStarted and GameEnded each carry a single desk number, which marks that desk busy or
    // free.
    Receive(net::MsgRecord::Build(net::RoomMsg::GameStarted, std::vector<uint8_t>{6}));
    Receive(net::MsgRecord::Build(net::RoomMsg::GameEnded, std::vector<uint8_t>{5}));
    EXPECT_EQ(view->Desk(6)->State(), 1);
    EXPECT_EQ(view->Desk(5)->State(), 0);
    // Desks off the room and seat messages change nothing.
    Receive(net::MsgRecord::Build(net::RoomMsg::GameStarted, std::vector<uint8_t>{101}));
    Receive(net::MsgRecord::Build(net::RoomMsg::SeatTaken, std::vector<uint8_t>(44, 1)));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(ChallengeViewTest, TheDeskUnderTheMouseStaysRaisedUntilThePointerIsBackInABand)
{
    Make(500);
    Mouse(QEvent::MouseMove, QPoint(110, 70));
    EXPECT_EQ(view->HoveredDesk(), 0) << "nothing before the desk list";
    ReceiveDeskList();
    Mouse(QEvent::MouseMove, QPoint(110, 70));
    EXPECT_EQ(view->HoveredDesk(), 1);
    // x = 250 lies in the gap between desk 1's cell and desk 2's cell, which starts at 35 + 180 +
    // 70 = 285. In the gap the raised desk is kept.
    Mouse(QEvent::MouseMove, QPoint(250, 70));
    EXPECT_EQ(view->HoveredDesk(), 1) << "the margin between the columns changes nothing";
    // Desk 2's picture spans 350 to 399, so 300 is in its band but off its picture, and the raise
    // is dropped.
    Mouse(QEvent::MouseMove, QPoint(300, 70));
    EXPECT_EQ(view->HoveredDesk(), 0) << "inside desk 2's band but off its picture";
    Mouse(QEvent::MouseMove, QPoint(360, 70));
    EXPECT_EQ(view->HoveredDesk(), 2);
    // Leaving the view clears the raised desk whatever the pointer was over.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->HoveredDesk(), 0);
}

} // namespace
