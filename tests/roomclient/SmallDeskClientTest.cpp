// The small desk client: its table of game types, the order in which it builds and
// feeds the dialog, forwarding both ways with the small desk number as sub-channel,
// and a dialog deleted by its desk client from inside the dialog's own handler.
#include "games/FakeGameOwner.h"
#include "games/GameMessages.h"
#include "games/TestGame.h"

#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "roomclient/BigDeskClientBase.h"
#include "roomclient/SmallDeskClient.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The exact box text that Create shows for a game type without a dialog. Comparing the whole list
// checks that one box appeared and what it said.
const QString kUnknownType = QStringLiteral("CSmallDeskClient::Create[未知道的类型]");

// A desk client that records what reaches it and may let go of its small desk there.
class FakeDeskClient : public CBigDeskClientBase {
public:
    // Keeps the sub-channel and a copy of the bytes, so tests can check that forwarded messages
    // carry the small desk number.
    void SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length) override
    {
        sent.push_back({subChannel, std::vector<uint8_t>(data, data + length)});
    }
    // Remembers the caller. With deleteOnRequest set, it destroys the small desk client while the
    // dialog's close handler is still on the stack, which is the case
    // DeskClientMayDeleteItFromTheDialogsOwnHandler exercises.
    void OnSmallDeskClientClose(CSmallDeskClient* client) override
    {
        closedBy = client;
        if (deleteOnRequest)
            small.reset();
    }
    // The bout-over counterpart of OnSmallDeskClientClose, with the same optional deletion from
    // inside the call.
    void OnSmallDeskClientJuOver(CSmallDeskClient* client) override
    {
        boutOverBy = client;
        if (deleteOnRequest)
            small.reset();
    }

    struct Sent {
        uint8_t subChannel;
        std::vector<uint8_t> bytes;
    };
    std::vector<Sent> sent;
    // Both stay null until the matching callback runs. Tests compare them with desk.small.get().
    CSmallDeskClient* closedBy = nullptr;
    CSmallDeskClient* boutOverBy = nullptr;
    // Off by default, so that most tests keep `small` alive after a close or bout-over.
    bool deleteOnRequest = false;
    // Owned by the fake desk so that its callbacks can reset it. The fixture's Seat fills it.
    std::unique_ptr<CSmallDeskClient> small;
};

// Builds a CTestGame for any type it is given. The table test still finds no dialog for types 0,
// 5, 11 and 255, so that choice is made inside CSmallDeskClient and not by this factory.
std::unique_ptr<CPureGameClientBase> MakeTestGame(const net::GameFacts& game)
{
    return std::make_unique<CTestGame>(game.gameType);
}

class SmallDeskClientTest : public ::testing::Test {
protected:
    // A static_cast of the small client's dialog. It is valid only after Create with a type that
    // has a dialog, and it passes null through unchanged.
    CTestGame* Game() const { return static_cast<CTestGame*>(desk.small->GameDialog()); }
    // Replaces, and thereby destroys, any earlier small desk client, then runs the sequence the
    // client expects: Create, then the seat (which sets the role), then the desk. Type 1 and seat
    // 1 give a master dialog.
    void Seat(uint8_t smallDesk, uint8_t gameType = 1, uint8_t seat = 1)
    {
        desk.small = std::make_unique<CSmallDeskClient>(MakeTestGame);
        desk.small->Create(&desk, smallDesk, gameType);
        desk.small->SetSeatInfo(seat, Player(QStringLiteral("tavik")));
        desk.small->SetDeskInfo(Desk(QStringLiteral("tavik"), QStringLiteral("lina")));
    }

    // The fixture destroys its members in reverse order, so `desk`, the small client and its
    // dialog go before the clock and the box recorder they may use.
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeDeskClient desk;
};

TEST_F(SmallDeskClientTest, GameTypesHaveTheirDialogsAndOthersNone)
{
    struct Row {
        uint8_t type;
        const char* caption;  // null: no dialog
    };
    // Types 1–4 and 6–10 have a caption. Type 5 and type 11 sit inside and just past that range
    // and get no dialog, just like 0 and 255.
    const Row rows[] = {
        {0, nullptr}, {1, "田忌赛马"}, {2, "三打白骨精"}, {3, "草船借箭"}, {4, "武松打虎"}, {5, nullptr},
        {6, "情缘"}, {7, "三笑"}, {8, "幸福守则"}, {9, "华容道"}, {10, "诺曼底登陆"}, {11, nullptr}, {255, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // Cleared on every row so that only this row's Create can add a box.
        boxes.Clear();
        CSmallDeskClient small(MakeTestGame);
        small.Create(&desk, 1, row.type);
        EXPECT_EQ(small.GameType(), row.type);
        if (!row.caption) {
            EXPECT_EQ(small.GameDialog(), nullptr);
            EXPECT_EQ(boxes.Texts(), QStringList({kUnknownType}));
            continue;
        }
        ASSERT_NE(small.GameDialog(), nullptr);
        EXPECT_EQ(small.GameDialog()->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(boxes.Texts().isEmpty());
    }
}

TEST_F(SmallDeskClientTest, WithoutDialogEverythingIsDropped)
{
    CSmallDeskClient small(MakeTestGame);
    small.Create(&desk, 1, 5);
    // Drops the box Create raised for type 5, so that every later call must add nothing.
    boxes.Clear();
    small.SetSeatInfo(1, Player(QStringLiteral("tavik")));
    small.SetDeskInfo(Desk(QStringLiteral("tavik"), {}));
    // Neither a message nor points reach any dialog, and nothing is forwarded to the desk.
    small.PassMsg(Relayed(net::GameMsg::FirstBout));
    small.SetPoints(3);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_TRUE(desk.sent.empty());
}

TEST_F(SmallDeskClientTest, DialogIsShownBeforeTheRoleIsKnown)
{
    desk.small = std::make_unique<CSmallDeskClient>(MakeTestGame);
    desk.small->Create(&desk, 1, 1);
    ASSERT_NE(Game(), nullptr);
    // The dialog is shown at 600×600 straight from Create, before the seat says which role it
    // plays.
    EXPECT_TRUE(Game()->isVisible());
    EXPECT_EQ(Game()->size(), QSize(600, 600));
    EXPECT_FALSE(Game()->IsMaster());
    // Before the desk is known the dialog has no owner: closing reaches nobody.
    Game()->close();
    EXPECT_EQ(desk.closedBy, nullptr);

    // Seat 1 makes the dialog the master.
    desk.small->SetSeatInfo(1, Player(QStringLiteral("tavik")));
    EXPECT_TRUE(Game()->IsMaster());
    desk.small->SetDeskInfo(Desk(QStringLiteral("tavik"), QStringLiteral("lina")));
    // The desk lists tavik and lina, and the player seated as tavik sees the other name, lina, in
    // control 1010.
    EXPECT_EQ(qobject_cast<QLabel*>(Game()->Control(1010))->text(), QStringLiteral("lina"));
    Game()->close();
    EXPECT_EQ(desk.closedBy, desk.small.get());
}

TEST_F(SmallDeskClientTest, MessagesAndPointsReachTheDialog)
{
    Seat(1);
    desk.small->PassMsg(Relayed(net::GameMsg::FirstBout));
    EXPECT_EQ(Game()->Bout(), 1);
    // The points arrive as plain text in control 1021.
    desk.small->SetPoints(55);
    EXPECT_EQ(qobject_cast<QLabel*>(Game()->Control(1021))->text(), QStringLiteral("55"));
}

TEST_F(SmallDeskClientTest, RelayedMessagesLeaveOnTheSmallDeskNumber)
{
    // Each pass reseats, destroying the previous small client. Seat 2 is the client, so
    // MasterChosen starts its countdown.
    for (uint8_t number : {1, 5}) {
        SCOPED_TRACE(number);
        // Clears what the first pass sent, so that the size check counts only this pass.
        desk.sent.clear();
        Seat(number, 1, 2);
        desk.small->PassMsg(Relayed(net::GameMsg::MasterChosen));
        // 180 s runs the whole countdown. The dialog then sends ClientTimedOut followed by seven
        // zero bytes, and the small client forwards it with its own number as sub-channel.
        clock.Advance(180 * 1000);
        ASSERT_EQ(desk.sent.size(), 1u);
        EXPECT_EQ(desk.sent[0].subChannel, number);
        EXPECT_EQ(desk.sent[0].bytes, std::vector<uint8_t>({net::GameMsg::ClientTimedOut, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(SmallDeskClientTest, BoutOverReachesTheDeskClient)
{
    Seat(1);
    desk.small->PassMsg(Relayed(net::GameMsg::BoutOver, {1, 0, 0}));
    // 6000 ms is enough for the dialog's delayed bout-over step to reach the desk client.
    clock.Advance(6000);
    EXPECT_EQ(desk.boutOverBy, desk.small.get());
}

TEST_F(SmallDeskClientTest, DeskClientMayDeleteItFromTheDialogsOwnHandler)
{
    struct Case {
        const char* name;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"close request", [this] { Game()->close(); }},
        {"bout-over step",
         [this] {
             desk.small->PassMsg(Relayed(net::GameMsg::BoutOver, {1, 0, 0}));
             clock.Advance(6000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seat(1);
        desk.deleteOnRequest = true;
        // Seated as master, ClientChosen starts the dialog's countdown. The later 300 s wait
        // checks that no time-out escapes once the small client is gone.
        desk.small->PassMsg(Relayed(net::GameMsg::ClientChosen));
        // QPointer becomes null when the dialog is really deleted, so it tells apart "released"
        // from "destroyed".
        QPointer<CPureGameClientBase> dialog = Game();
        c.request();
        // The handler has returned into a dialog that is still there, but let go of.
        EXPECT_EQ(desk.small, nullptr);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_FALSE(dialog->isVisible());
        // Well past the 180 s countdown.
        clock.Advance(300 * 1000);
        EXPECT_TRUE(desk.sent.empty());
        // The dialog is gone only after deferred deletions are processed, which shows that the
        // small client scheduled its deletion rather than deleting it at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
        // Turns deletion off again so that the next case's Seat starts from the default.
        desk.deleteOnRequest = false;
    }
}

// The base desk client overrides nothing. Each call below reaches a default that shows a box
// naming the missing method, in call order: RelayMsg reaches SendTransMsg, and the two
// notifications reach the close and bout-over handlers. Seat and desk info add no box.
TEST_F(SmallDeskClientTest, BaseDeskClientComplainsAboutWhatItLacks)
{
    CBigDeskClientBase base;
    CSmallDeskClient small(MakeTestGame);
    small.Create(&base, 1, 1);
    small.SetSeatInfo(1, Player(QStringLiteral("tavik")));
    small.SetDeskInfo(Desk(QStringLiteral("tavik"), {}));
    small.RelayMsg(nullptr, 0);
    small.NotifyClose();
    small.NotifyJuOver();
    base.OnRcvMsg({});
    EXPECT_EQ(boxes.Texts(), QStringList({
                                 QStringLiteral("子类没有实现这个接口CBigDeskClientBase::SendTransMsg"),
                                 QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientClose"),
                                 QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientJuOver"),
                                 QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnRcvMsg"),
                             }));
}

} // namespace
