// The room session against a room server scripted by the test over loopback, with no
// widget anywhere: what it sends, what it keeps, and what it reports to its host.
#include "FakeSessionHost.h"
#include "RoomMessages.h"
#include "ScriptedRoomPeer.h"

#include "roomclient/RoomSession.h"

#include "net/ByteReader.h"
#include "net/DeskList.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTcpServer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace roomtest;

// Start runs in SetUp, so every test begins with the login timer pending and "hide" and the login
// "show" already in host.tips. The room entry points at the scripted peer's loopback port.
class RoomSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the session exists, so TearDown can tell whether the session made any
        // widget.
        before = Widgets();
        session = std::make_unique<CRoomSession>(&host);
        session->SetRoomEntry(RoomAt(peer.Port()));
        session->SetMyInfo(Record("tavik", 120));
        session->Start();
    }
    // The session stands without the window: not one widget was made.
    void TearDown() override
    {
        // The session is destroyed first, so the check counts only widgets that outlive it.
        session.reset();
        EXPECT_TRUE((Widgets() - before).isEmpty());
    }

    static QSet<QWidget*> Widgets()
    {
        const QWidgetList all = QApplication::allWidgets();
        return {all.begin(), all.end()};
    }
    bool Until(const std::function<bool()>& done) { return ScriptedRoomPeer::WaitFor(done); }
    bool Logged(const QString& line)
    {
        // QStringList::contains matches a whole log entry exactly, not a substring.
        return Until([&] { return host.log.contains(line); });
    }
    // One timer period fires the login timer; the peer waits for that envelope and then answers
    // with the acceptance carrying `key`.
    void LogIn(uint16_t key = 5)
    {
        clock.Advance(CRoomSession::kTimerPeriod);
        ASSERT_TRUE(peer.WaitForEnvelopes(1));
        peer.Send(KeyMsg(key));
        ASSERT_TRUE(Until([&] { return session->IsLoggedIn(); }));
    }
    // Needs the player list timer set by LogIn. One period sends the request, the list goes back,
    // and the desk-loading tip shows the list was handled.
    void LoadPlayers(const std::vector<net::PlayerEntry>& players)
    {
        clock.Advance(CRoomSession::kTimerPeriod);
        peer.Send(Msg(net::RoomMsg::PlayerList, net::PlayerEntry::EncodeList(players)));
        const QString loadingDesks = QStringLiteral("正在下载游戏桌信息，请稍候^_^");
        ASSERT_TRUE(Until([&] { return host.Tip() == loadingDesks; }));
    }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    ScriptedRoomPeer peer;
    FakeSessionHost host;
    std::unique_ptr<CRoomSession> session;
    QSet<QWidget*> before;
};

TEST_F(RoomSessionTest, TimersChainLoginPlayersAndDesks)
{
    // Start hides any tip before showing the login tip, in that order.
    EXPECT_EQ(host.tips, (QStringList{"hide", "show 正在登陆房间，请稍候^_^"}));
    // Timers fall due 500 ms after being set: at 499 ms the timer is still pending and nothing has
    // been sent, and 1 ms more sends the login.
    clock.Advance(499);
    EXPECT_TRUE(clock.HasTimer(session.get(), CRoomSession::kLoginTimer));
    EXPECT_TRUE(peer.Ids().empty());
    clock.Advance(1);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    const ReceivedEnvelope& login = peer.Envelopes()[0];
    // The envelope header is 8 bytes: kind 4, the room number as target, channel 1 for room
    // messages. The rest is the encoded own record.
    EXPECT_EQ(login.kind, 4u);
    EXPECT_EQ(login.target, kRoomNumber);
    EXPECT_EQ(login.channel, 1);
    EXPECT_EQ(login.Id(), net::RoomMsg::Login);
    EXPECT_EQ(std::vector<uint8_t>(login.bytes.begin() + 8, login.bytes.end()),
              net::Encoded(Record("tavik", 120)));
    // Sending the login is followed by one 100 ms sleep.
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100});
    // One-shot: the timer is gone once it has fired.
    EXPECT_FALSE(clock.HasTimer(session.get(), CRoomSession::kLoginTimer));

    peer.Send(KeyMsg(5));
    ASSERT_TRUE(Logged("key 5"));
    EXPECT_TRUE(session->IsLoggedIn());
    EXPECT_EQ(session->MyKey(), 5);
    EXPECT_EQ(host.Tip(), QStringLiteral("正在下载玩家信息，请稍候^_^"));
    clock.Advance(499);
    EXPECT_TRUE(clock.HasTimer(session.get(), CRoomSession::kPlayerListTimer));
    clock.Advance(1);
    EXPECT_FALSE(clock.HasTimer(session.get(), CRoomSession::kPlayerListTimer));
    ASSERT_TRUE(peer.WaitForEnvelopes(2));
    EXPECT_EQ(peer.Ids().back(), net::RoomMsg::PlayerListRequest);
    // 8 bytes means a header with no payload.
    EXPECT_EQ(peer.Envelopes().back().bytes.size(), 8u);

    peer.Send(Msg(net::RoomMsg::PlayerList,
                  net::PlayerEntry::EncodeList({Entry("zoe", 9, 40), Entry("tavik", 5, 120)})));
    ASSERT_TRUE(Logged("listed zoe/9,tavik/5"));
    // Players are kept in received order, own entry included.
    EXPECT_EQ(session->Players(), (std::vector<net::PlayerEntry>{Entry("zoe", 9, 40), Entry("tavik", 5, 120)}));
    EXPECT_EQ(host.Tip(), QStringLiteral("正在下载游戏桌信息，请稍候^_^"));
    clock.Advance(499);
    EXPECT_TRUE(clock.HasTimer(session.get(), CRoomSession::kDeskListTimer));
    clock.Advance(1);
    ASSERT_TRUE(peer.WaitForEnvelopes(3));
    EXPECT_EQ(peer.Ids().back(), net::RoomMsg::DeskListRequest);

    std::vector<net::DeskRecord> desks(net::kRoomDeskCount);
    const net::MsgRecord deskList = Msg(net::RoomMsg::DeskList, net::DeskList::EncodeCommon(desks));
    peer.Send(deskList);
    // A full desk list is passed to the host as a desk message with id 32 and its whole record
    // size, after which the tip is hidden.
    ASSERT_TRUE(Logged(QStringLiteral("desk 32 of %1 bytes").arg(deskList.Size())));
    EXPECT_EQ(host.tips.last(), QStringLiteral("hide"));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(RoomSessionTest, EmptyPlayerListStillAsksForTheDesks)
{
    LogIn();
    LoadPlayers({});
    EXPECT_TRUE(host.log.contains("listed "));
    EXPECT_TRUE(session->Players().empty());
    // The desk list timer is set even when the player list is empty.
    EXPECT_TRUE(clock.HasTimer(session.get(), CRoomSession::kDeskListTimer));
}

TEST_F(RoomSessionTest, PlayerEnteringTwiceLeavesOnceAtATime)
{
    LogIn();
    LoadPlayers({Entry("tavik", 5)});
    // Duplicates are not merged: two identical entries give three players. One leave removes
    // exactly one of them.
    peer.Send(PlayerMsg(net::RoomMsg::PlayerEntered, Entry("dup", 8, 11)));
    peer.Send(PlayerMsg(net::RoomMsg::PlayerEntered, Entry("dup", 8, 11)));
    ASSERT_TRUE(Until([&] { return session->Players().size() == 3; }));
    EXPECT_EQ(host.log.count("entered dup/8"), 2);

    peer.Send(PlayerMsg(net::RoomMsg::PlayerLeft, Entry("dup", 8)));
    ASSERT_TRUE(Until([&] { return session->Players().size() == 2; }));
    EXPECT_EQ(host.log.count("left dup/8"), 1);

    // A key nobody has: the table keeps its entries; the window still hears of the name.
    peer.Send(PlayerMsg(net::RoomMsg::PlayerLeft, Entry("dup", 99)));
    ASSERT_TRUE(Logged("left dup/99"));
    // Order after removal: tavik first, then the dup entry that remained.
    EXPECT_EQ(session->Players(), (std::vector<net::PlayerEntry>{Entry("tavik", 5, 10), Entry("dup", 8, 11)}));
}

TEST_F(RoomSessionTest, RoomFullAsksTheHostToClose)
{
    // The host deletes the session from inside its own CloseRoom callback.
    host.onClose = [&] { session.reset(); };
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    peer.Send(Msg(net::RoomMsg::RoomFull));
    ASSERT_TRUE(Logged("close"));
    EXPECT_EQ(boxes.Texts(), QStringList{"房间人数已经满了，请尝试登陆其他房间"});
    EXPECT_EQ(host.tips.last(), QStringLiteral("hide"));
    // Never logged in: no goodbye.
    ASSERT_TRUE(peer.WaitForClientToGo());
    // Only Login went out: a session that was never accepted sends no Leave.
    EXPECT_EQ(peer.Ids(), std::vector<uint8_t>{net::RoomMsg::Login});
}

// The box's nested loop may handle a second 13, and then delete the closed room, before
// the first box returns: the first handler then touches nothing more.
TEST_F(RoomSessionTest, RoomFullTwiceClosesOnce)
{
    // Runs while the first box is open, as its nested loop would. A second RoomFull is fed
    // straight to OnReceiveMsg, and the session is deleted before the first box returns. Two boxes
    // appear but CloseRoom is reported once.
    boxes.SetWhileOpen([&](const platform::RecordingMessageBoxes::Box&) {
        session->OnReceiveMsg(Msg(net::RoomMsg::RoomFull));
        session.reset();
    });
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    peer.Send(Msg(net::RoomMsg::RoomFull));
    ASSERT_TRUE(Logged("close"));
    QCoreApplication::processEvents();
    EXPECT_EQ(host.log, QStringList{"close"});
    EXPECT_EQ(boxes.Texts().size(), 2);
}

TEST_F(RoomSessionTest, EndingBeforeAcceptanceSaysNoGoodbye)
{
    clock.Advance(CRoomSession::kTimerPeriod);
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    session.reset();
    ASSERT_TRUE(peer.WaitForClientToGo());
    EXPECT_EQ(peer.Ids(), std::vector<uint8_t>{net::RoomMsg::Login});
}

TEST_F(RoomSessionTest, EndingALoggedInSessionSaysGoodbye)
{
    LogIn();
    // Clears the login's sleep, so the single 100 ms left is the one after Leave.
    clock.ClearSleeps();
    session.reset();
    ASSERT_TRUE(peer.WaitForClientToGo());
    EXPECT_EQ(peer.Ids(), (std::vector<uint8_t>{net::RoomMsg::Login, net::RoomMsg::Leave}));
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100});
}

TEST_F(RoomSessionTest, ChatGoesBothWays)
{
    LogIn(5);
    net::ChatRecord line;
    line.lineType = static_cast<uint8_t>(net::ChatLine::Player);
    line.sender = 5;
    line.text = "hi";
    // SendChat takes already-encoded bytes and sends them unchanged as the payload of a channel-1
    // Chat envelope.
    session->SendChat(net::Encoded(line));
    ASSERT_TRUE(peer.WaitForEnvelopes(2));
    const ReceivedEnvelope& sent = peer.Envelopes().back();
    EXPECT_EQ(sent.Id(), net::RoomMsg::Chat);
    EXPECT_EQ(sent.channel, 1);
    EXPECT_EQ(std::vector<uint8_t>(sent.bytes.begin() + 8, sent.bytes.end()), net::Encoded(line));

    peer.Send(ChatMsg(9, 5, "hello you"));
    ASSERT_TRUE(Logged("chat hello you"));
}

TEST_F(RoomSessionTest, MessagesByIdGoWhereTheyBelong)
{
    LogIn();
    struct Case {
        const char* name;
        uint8_t id;
        QStringList boxes;
        QString reported;
    };
    // Ids 0, 14 and 20 are unknown and open a box naming the id. Ids 30, 34 and 255 go to the host
    // as desk messages: 11 bytes for three payload bytes, so a record adds 8. Id 33, the desk
    // list, with a payload this short opens the failure box instead.
    const Case cases[] = {
        {"leave is not for clients", 14, {"[CHallClient::OnReceiveMsg]未知消息ID=14"}, {}},
        {"twenty", 20, {"[CHallClient::OnReceiveMsg]未知消息ID=20"}, {}},
        {"zero", 0, {"[CHallClient::OnReceiveMsg]未知消息ID=0"}, {}},
        {"desk level 30", 30, {}, "desk 30 of 11 bytes"},
        {"desk level 34", 34, {}, "desk 34 of 11 bytes"},
        {"desk level 255", 255, {}, "desk 255 of 11 bytes"},
        {"desk list missing", 33, {"下载游戏桌信息失败"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        host.log.clear();
        peer.Send(Msg(c.id, {1, 2, 3}));
        // A chat line after it shows when the message has been handled.
        peer.Send(ChatMsg(5, 0, c.name));
        ASSERT_TRUE(Logged(QStringLiteral("chat ") + c.name));
        EXPECT_EQ(boxes.Texts(), c.boxes);
        // The desk report must come before the chat line, which proves it was handled in arrival
        // order.
        const QStringList expected = c.reported.isEmpty()
            ? QStringList{QStringLiteral("chat ") + c.name}
            : QStringList{c.reported, QStringLiteral("chat ") + c.name};
        EXPECT_EQ(host.log, expected);
    }
}

TEST_F(RoomSessionTest, DeskBytesGoOnTheDeskChannel)
{
    LogIn();
    clock.ClearSleeps();
    // The bytes are sent as the whole envelope on channel 2, with the room number as target, and
    // are followed by a 100 ms sleep.
    const std::vector<uint8_t> desk{12, 0, 1, 0, 2, 0, 0, 0, 0, 0, 1, 2};
    session->SendDeskMsg(desk);
    ASSERT_TRUE(peer.WaitForEnvelopes(2));
    const ReceivedEnvelope& sent = peer.Envelopes().back();
    EXPECT_EQ(sent.channel, 2);
    EXPECT_EQ(sent.target, kRoomNumber);
    EXPECT_EQ(sent.bytes, desk);
    EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100});
}

TEST_F(RoomSessionTest, ServerClosingTheConnectionIsShown)
{
    LogIn();
    // A close from the server side ends in exactly one box.
    peer.Close();
    ASSERT_TRUE(Until([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{"SOCKET已经关闭"});
}

TEST_F(RoomSessionTest, BrokenStreamIsTreatedAsAClose)
{
    LogIn();
    // A length no record can have, then a whole chat line that must not be read.
    QByteArray bytes("\x05\x00\x00\x00", 4);
    // Four length bytes, then 5 filler bytes. After the broken record the client drops the
    // connection and reads no further, so the chat line that follows never reaches the host.
    peer.SendRaw(bytes + QByteArray(5, 'x'));
    peer.Send(ChatMsg(5, 0, "after"));
    ASSERT_TRUE(Until([&] { return !boxes.Texts().isEmpty(); }));
    // The client dropped the connection; whatever it had posted is handled by now.
    ASSERT_TRUE(peer.WaitForClientToGo());
    // Lets anything already posted run before checking that no second box or chat appeared.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{"SOCKET已经关闭"});
    EXPECT_FALSE(host.log.contains("chat after"));
}

// The timers are set once: each fires exactly once, whether its own handler opens a box
// or another one is open when it falls due, though a box's nested loop lets the clock run.
TEST(RoomSessionTimers, EachFiresOnceWhateverTheBoxDoes)
{
    // Down: a port nothing listens on. ComesUp: a listener is started on that port while the box
    // is open. Up: the scripted peer.
    enum class Server { Down, ComesUp, Up };
    struct Case {
        const char* name;
        int timer;
        Server server;
        uint8_t request; // what the timer sends, when the server is up
    };
    const Case cases[] = {
        {"login, no server: its own box", CRoomSession::kLoginTimer, Server::Down, 0},
        {"login, the server comes up while its box is open", CRoomSession::kLoginTimer, Server::ComesUp, 0},
        {"player list request under another box", CRoomSession::kPlayerListTimer, Server::Up,
         net::RoomMsg::PlayerListRequest},
        {"desk list request under another box", CRoomSession::kDeskListTimer, Server::Up,
         net::RoomMsg::DeskListRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ManualClock clock;
        platform::RecordingMessageBoxes boxes;
        FakeSessionHost host;
        ScriptedRoomPeer peer;
        QTcpServer late;
        uint16_t port = peer.Port();
        if (c.server != Server::Up) {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost, 0);
            // `closed` goes out of scope at the end of the block, which frees the port and leaves
            // nothing listening on it.
            port = closed.serverPort();
        }
        CRoomSession session(&host);
        session.SetRoomEntry(RoomAt(port));
        bool timerSetInBox = false;
        // Runs for each box: notes whether the timer under test was set while the box is open,
        // starts the late listener for ComesUp, and advances ten periods so a timer set again
        // would fire inside the nested loop.
        boxes.SetWhileOpen([&](const platform::RecordingMessageBoxes::Box&) {
            timerSetInBox = timerSetInBox || clock.HasTimer(&session, c.timer);
            if (c.server == Server::ComesUp)
                late.listen(QHostAddress::LocalHost, port);
            clock.Advance(10 * CRoomSession::kTimerPeriod);
        });
        session.Start();
        // The failed connect opens the box from the login timer. The timer is not set again, and
        // the late listener gets no connection, so nothing is retried.
        if (c.server != Server::Up) {
            clock.Advance(CRoomSession::kTimerPeriod);
            EXPECT_EQ(boxes.Texts(), QStringList{"连接失败,退出"});
            EXPECT_FALSE(timerSetInBox);
            QCoreApplication::processEvents();
            EXPECT_FALSE(late.hasPendingConnections());
            continue;
        }
        clock.Advance(CRoomSession::kTimerPeriod);
        ASSERT_TRUE(peer.WaitForEnvelopes(1));
        peer.Send(KeyMsg(5));
        // The desk timer needs a login and an empty player list first.
        if (c.timer == CRoomSession::kDeskListTimer) {
            ASSERT_TRUE(ScriptedRoomPeer::WaitFor([&] { return session.IsLoggedIn(); }));
            clock.Advance(CRoomSession::kTimerPeriod);
            peer.Send(Msg(net::RoomMsg::PlayerList));
        }
        ASSERT_TRUE(ScriptedRoomPeer::WaitFor([&] { return clock.HasTimer(&session, c.timer); }));
        // An unknown message opens a box while the timer is still to come.
        peer.Send(Msg(20));
        ASSERT_TRUE(ScriptedRoomPeer::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
        // The request has already been sent while the box was open: login and request, plus the
        // player list request in the desk case.
        ASSERT_TRUE(peer.WaitForEnvelopes(c.timer == CRoomSession::kDeskListTimer ? 3 : 2));
        clock.Advance(10 * CRoomSession::kTimerPeriod);
        const std::vector<uint8_t> ids = peer.Ids();
        // Across the box's advance and this one, the request went out exactly once.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), c.request), 1);
        EXPECT_FALSE(clock.HasTimer(&session, c.timer));
    }
}

TEST(RoomSessionFailures, NoServerMeansConnectFailedAndNothingRetried)
{
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeSessionHost host;
    uint16_t closedPort = 0;
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        closedPort = closed.serverPort();
    }
    CRoomSession session(&host);
    session.SetRoomEntry(RoomAt(closedPort));
    session.Start();
    clock.Advance(CRoomSession::kTimerPeriod);
    EXPECT_EQ(boxes.Texts(), QStringList{"连接失败,退出"});
    // The login tip is never hidden after the failure.
    EXPECT_EQ(host.Tip(), QStringLiteral("正在登陆房间，请稍候^_^"));
    clock.Advance(10 * CRoomSession::kTimerPeriod);
    EXPECT_EQ(boxes.Texts().size(), 1);
}

} // namespace
