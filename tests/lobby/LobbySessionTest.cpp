// The lobby session against a lobby server scripted by the test over loopback, and
// its answers to single messages.
#include "ScriptedLobbyPeer.h"
#include "lobby/LobbySession.h"
#include "lobby/LobbySessionHost.h"
#include "net/HallList.h"
#include "net/LoginRequest.h"
#include "net/MsgIds.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace net::LobbyMsg;

// Records every call from the session instead of showing anything: tips as "show <text>" or "hide"
// in call order, hall trees and own-record changes as values, and counts for the login dialog and
// for quits, so tests can compare whole sequences.
class FakeHost : public CLobbySessionHost {
public:
    void ShowTip(const QString& text) override { tips.push_back("show " + text); }
    void HideTip() override { tips.push_back("hide"); }
    void ShowLoginDlg() override { ++loginShown; }
    void FillHallTree(const net::HallList& halls) override { filled.push_back(halls); }
    void MyInfoChanged(const net::PlayerRecord& record) override { changed.push_back(record); }
    void PostQuit() override { ++quits; }

    QStringList tips;
    int loginShown = 0;
    std::vector<net::HallList> filled;
    std::vector<net::PlayerRecord> changed;
    int quits = 0;
};

// One 4-byte unsigned value written at data offset 0 through ByteWriter; used for the version
// answers.
net::MsgRecord U32Msg(uint8_t id, uint32_t value)
{
    std::vector<uint8_t> data(4);
    net::ByteWriter(data).U32(0, value);
    return net::MsgRecord::Build(id, data);
}

// A message whose data is a single byte, such as a refusal reason.
net::MsgRecord U8Msg(uint8_t id, uint8_t value)
{
    return net::MsgRecord::Build(id, std::vector<uint8_t>{value});
}

// The tally is fixed at 3, so two records built here differ only by name and points.
net::PlayerRecord Player(const char* name, int32_t points)
{
    net::PlayerRecord p;
    p.name = name;
    p.tally = 3;
    p.points = points;
    return p;
}

// One hall holding one room, with roomCount 1 to match; the hall-list length test later overwrites
// that count in the encoded bytes.
net::HallList OneHall()
{
    net::HallList list;
    net::HallEntry entry;
    entry.hall.name = "hall";
    entry.hall.group = "group";
    entry.hall.groundMode = 1;
    entry.hall.hallNumber = 7;
    entry.hall.roomCount = 1;
    net::RoomRecord room;
    room.name = "room";
    room.roomId = 1;
    room.roomNumber = 70;
    entry.rooms.push_back(room);
    list.halls.push_back(entry);
    return list;
}

class LobbySessionTest : public ::testing::Test {
protected:
    LobbySessionTest() { session.SetLocalAddress("10.1.2.3"); }

    LoginRecord Login(const char* name = "tavik", const char* password = "secret") const
    {
        LoginRecord record;
        record.name = name;
        record.password = password;
        record.address = "127.0.0.1";
        // Pointing the login at the scripted peer's port makes each login connect to it.
        record.port = peer.Port();
        return record;
    }
    // Sends `record` and waits until the session has sent `envelopes` in all.
    bool Answer(const net::MsgRecord& record, size_t envelopes)
    {
        peer.Send(record);
        // Envelope counts are totals over the whole test, so each step of a chain waits for one
        // more than the step before.
        return peer.WaitForEnvelopes(envelopes);
    }

    // Members are built in declaration order and destroyed in reverse, so the box recorder exists
    // before the session and outlives it.
    platform::RecordingMessageBoxes boxes;
    ScriptedLobbyPeer peer;
    FakeHost host;
    QWidget window;
    // Holds pointers to host and window, which are declared above it and so outlive it.
    CLobbySession session{&host, &window};
};

TEST_F(LobbySessionTest, RunsTheWholeChainFromLoginToTheHallList)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    EXPECT_TRUE(session.IsConnected());
    const LobbyEnvelope version = peer.Envelopes()[0];
    EXPECT_EQ(version.Id(), VersionRequest);
    EXPECT_EQ(version.kind, 1u);
    EXPECT_EQ(version.total, 20u) << "a request without data is 20 bytes";

    // An answer equal to the client's own version is accepted, and only then does the login
    // request go out.
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 2));
    const LobbyEnvelope login = peer.Envelopes()[1];
    ASSERT_EQ(login.Id(), LoginRequest);
    // The record has 8 bytes before the login request body, so the body is decoded from offset 8.
    ASSERT_EQ(login.record.size(), 8u + net::LoginRequest::kSize);
    const net::LoginRequest sent = net::LoginRequest::Decode(net::ByteReader(std::span(login.record).subspan(8)));
    EXPECT_EQ(sent.name.Str(), "tavik");
    EXPECT_EQ(sent.password.Str(), "secret");
    EXPECT_EQ(sent.address.Str(), "10.1.2.3");
    // With a 69-byte record, index 68 is the final byte, after name (8 to 27), password (28 to 47)
    // and address (from 48).
    EXPECT_EQ(login.record[68], 1);

    // Acceptance makes IsLoggedIn true and sends the player record request as the third envelope.
    ASSERT_TRUE(Answer(net::MsgRecord::Build(LoginAccepted), 3));
    EXPECT_TRUE(session.IsLoggedIn());
    EXPECT_EQ(peer.Envelopes()[2].Id(), PlayerRecordRequest);

    // The player record becomes MyInfo and brings on the hall list request.
    ASSERT_TRUE(Answer(net::MsgRecord::Build(PlayerRecord, net::Encoded(Player("tavik", 120))), 4));
    EXPECT_EQ(session.MyInfo(), Player("tavik", 120));
    const LobbyEnvelope halls = peer.Envelopes()[3];
    EXPECT_EQ(halls.Id(), HallListRequest);
    EXPECT_EQ(halls.kind, 2u) << "the hall list request travels in envelope kind 2";

    // No envelope follows the hall list, so the test waits on the host's filled list instead of an
    // envelope count.
    peer.Send(net::MsgRecord::Build(HallList, net::Encoded(OneHall())));
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return !host.filled.empty(); }));
    EXPECT_EQ(host.filled[0], OneHall());
    // Three show/hide pairs, one wait notice each for the login check, the player record and the
    // hall list.
    EXPECT_EQ(host.tips, (QStringList{"show 正在登验证用户名和密码,请稍等^_^",
                                      "hide", "show 正在下载玩家信息，请稍候^_^",
                                      "hide", "show 正在下载大厅列表信息，请稍候^_^",
                                      "hide"}));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(LobbySessionTest, FieldsOfExactly20BytesTravelWholeAndKeepTheirNeighbours)
{
    // Both strings fill their 20-byte fields completely, so no terminating zero fits inside either
    // field.
    session.OnLogin(Login("abcdefghijklmnopqrst", "01234567890123456789"));
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 2));
    const std::vector<uint8_t>& record = peer.Envelopes()[1].record;
    ASSERT_EQ(record.size(), 69u);
    EXPECT_EQ(std::string(record.begin() + 8, record.begin() + 28), "abcdefghijklmnopqrst");
    EXPECT_EQ(std::string(record.begin() + 28, record.begin() + 48), "01234567890123456789");
    // The address is read as a C string from offset 48; finding it intact there shows the
    // full-width password neither spilled into it nor shifted it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[48])), "10.1.2.3");
}

TEST_F(LobbySessionTest, ARefusedLoginTriesAgainOnTheSameConnection)
{
    session.OnLogin(Login("tavik", "wrong"));
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 2));
    // Reason 2 refuses: the session shows its text, hides the tip and asks the host for the login
    // dialog, while the connection stays open.
    peer.Send(U8Msg(LoginRefused, 2));
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return host.loginShown == 1; }));
    EXPECT_EQ(boxes.Texts(), QStringList{"验证失败：密码错误"});
    EXPECT_EQ(host.tips.last(), "hide");
    EXPECT_FALSE(session.IsLoggedIn());

    // The retry starts over with a version request, so the third and fourth envelopes are version
    // and login again.
    session.OnLogin(Login("tavik", "right"));
    ASSERT_TRUE(peer.WaitForEnvelopes(3));
    EXPECT_EQ(peer.Envelopes()[2].Id(), VersionRequest);
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 4));
    const net::LoginRequest again =
        net::LoginRequest::Decode(net::ByteReader(std::span(peer.Envelopes()[3].record).subspan(8)));
    EXPECT_EQ(again.password.Str(), "right") << "the new attempt's password is sent";
    EXPECT_EQ(peer.Connections(), 1) << "no second connect";
}

TEST_F(LobbySessionTest, AnAttemptWhileLoggedInOnlyShowsTheNotice)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 2));
    ASSERT_TRUE(Answer(net::MsgRecord::Build(LoginAccepted), 3));
    // A second OnLogin after acceptance sends nothing; its only trace is the login wait tip shown
    // again.
    session.OnLogin(Login());
    // Gives a queued write a chance to leave before the envelope count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(peer.Envelopes().size(), 3u);
    EXPECT_EQ(host.tips.last(), "show 正在登验证用户名和密码,请稍等^_^");
}

TEST_F(LobbySessionTest, AFailedConnectShowsTheLoginAgainAndKeepsNothingConnected)
{
    LoginRecord record = Login();
    // Listening on port 0 and closing again leaves a just-freed loopback port, so the connect to
    // it fails.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    record.port = closed.serverPort();
    closed.close();
    // The failure is handled before OnLogin returns: the box, the login dialog and the hidden tip
    // are checked without any waiting.
    session.OnLogin(record);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "无法连接服务器，请稍后在试");
    EXPECT_EQ(boxes.Boxes()[0].caption, "提示信息");
    EXPECT_EQ(boxes.Boxes()[0].icon, platform::BoxIcon::Information);
    EXPECT_EQ(host.loginShown, 1);
    EXPECT_EQ(host.tips.last(), "hide");
    EXPECT_FALSE(session.IsConnected());

    // The next attempt goes to the peer's real port and connects, so the failed attempt left the
    // session able to try again.
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1)) << "the next attempt connects with the kept socket";
    EXPECT_TRUE(session.IsConnected());
}

TEST_F(LobbySessionTest, VersionRuleAcceptsUpToTheOwnVersion)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    // This version is refused: the session shows the number in its box and asks the host to quit.
    peer.Send(U32Msg(Version, 1000050832));
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return host.quits == 1; }));
    EXPECT_EQ(boxes.Texts(), QStringList{"系统版本过低,请下载新版本[1000050832]"});
    // Lets any pending write go out, so a login request after the refusal would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(peer.Envelopes().size(), 1u) << "no login for a client that is too old";
}

TEST_F(LobbySessionTest, ACutFrameIsReportedAfterTheWholeFramesBeforeIt)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    // One whole frame followed by a second frame with its last 3 bytes cut off, all sent in one
    // write.
    QByteArray bytes = Frame(net::MsgRecord::Build(PlayerRecordChanged, net::Encoded(Player("tavik", 9))));
    const QByteArray cut = Frame(net::MsgRecord::Build(PlayerRecordChangeFailed));
    bytes += cut.left(cut.size() - 3);
    peer.SendRaw(bytes);
    // The whole frame is handled first (the host gets the record with 9 points); had the cut frame
    // been handled too, its change-failed text would also be in the list.
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return !host.changed.empty() && !boxes.Texts().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{"这问题大了，算法重新考虑,可以把缓冲区放大"})
        << "the cut frame is dropped, not handled";
    EXPECT_EQ(host.changed[0].points, 9);
}

TEST_F(LobbySessionTest, AnImpossibleLengthEndsTheConnectionAsIfTheServerHadClosedIt)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    // Raw bytes outside any frame the test builds; the session must end the connection on them as
    // it would on a close by the server.
    peer.SendRaw(QByteArray("\x04\x00\x00\x00\x1f\x00\x00\x00", 8));
    EXPECT_TRUE(peer.WaitForClientToGo());
    EXPECT_EQ(boxes.Texts(), QStringList{"与大厅服务器的连接已断开,请重新登录"});
    EXPECT_FALSE(session.IsConnected());
    // A lost connection shows the login dialog again and does not quit.
    EXPECT_EQ(host.loginShown, 1);
    EXPECT_EQ(host.quits, 0);
}

TEST_F(LobbySessionTest, TheHallListRequestReportsAConnectionThatHasEnded)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    peer.Close();
    ASSERT_TRUE(peer.WaitForClientToGo());
    // Kind 1 sends on the ended connection say nothing; the hall list request, which
    // follows the player record, reports it once the client has seen the end.
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] {
        // Polled until the box appears, because the client notices the closed connection only
        // after event processing; each round also answers with a player record, which makes the
        // session send the hall list request.
        session.OnChallengeLeft();
        session.OnReceiveMsg(net::MsgRecord::Build(PlayerRecord, net::Encoded(Player("tavik", 1))));
        return boxes.Texts().contains("WSAESHUTDOWN");
    }));
    // Exactly one box, although the polling sent the hall list request more than once.
    EXPECT_EQ(boxes.Texts().count("WSAESHUTDOWN"), 1);
}

// A lobby server that restarts ends the connection: the session forgets it, asks the
// user to log in again, and the next login runs the whole chain on a new connection.
TEST_F(LobbySessionTest, ALoginAfterTheServerClosedConnectsAnewAndReachesTheHallList)
{
    // Each login sends four requests and fills the tree once.
    const auto loginToHallList = [&](size_t before) {
        session.OnLogin(Login());
        ASSERT_TRUE(peer.WaitForEnvelopes(before + 1));
        ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), before + 2));
        ASSERT_TRUE(Answer(net::MsgRecord::Build(LoginAccepted), before + 3));
        ASSERT_TRUE(Answer(net::MsgRecord::Build(PlayerRecord, net::Encoded(Player("tavik", 5))), before + 4));
        peer.Send(net::MsgRecord::Build(HallList, net::Encoded(OneHall())));
        // With four envelopes per login, before / 4 counts the earlier logins, so the host must
        // hold one more hall list: 0 gives 1, then 4 gives 2.
        ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return host.filled.size() == before / 4 + 1; }));
    };
    loginToHallList(0);
    // The server side closes; the session has to notice this by itself, with no further call from
    // the test.
    peer.Close();
    ASSERT_TRUE(ScriptedLobbyPeer::WaitFor([&] { return host.loginShown == 1; }));
    EXPECT_FALSE(session.IsConnected());
    EXPECT_FALSE(session.IsLoggedIn());
    EXPECT_EQ(boxes.Texts(), QStringList{"与大厅服务器的连接已断开,请重新登录"});
    EXPECT_EQ(host.tips.last(), "hide");

    // The peer counts envelopes across connections, so the second chain continues from 4.
    loginToHallList(4);
    // The second login opened a new connection instead of reusing the closed one.
    EXPECT_EQ(peer.Connections(), 2);
    EXPECT_TRUE(session.IsLoggedIn());
    EXPECT_EQ(host.filled[1], OneHall());
    EXPECT_EQ(host.tips.last(), "hide") << "no wait notice left up";
}

// Our own goodbye is no loss: ending the session shows nothing.
TEST_F(LobbySessionTest, EndingTheSessionIsNoLostConnection)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    // The connection is closed from the client's side before any login, so no lost-connection box
    // and no login dialog may follow.
    session.EndSession();
    ASSERT_TRUE(peer.WaitForClientToGo());
    // Lets a late disconnect be handled before checking that it showed nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(host.loginShown, 0);
}

TEST_F(LobbySessionTest, EndSessionLogsOutOnlyWhenLoggedInAndCloses)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    ASSERT_TRUE(Answer(U32Msg(Version, net::kClientVersion), 2));
    ASSERT_TRUE(Answer(net::MsgRecord::Build(LoginAccepted), 3));
    // The challenge-left request goes out before the logout, so the envelope order also shows the
    // requests leave in call order.
    session.OnChallengeLeft();
    session.EndSession();
    // Both flags are already false when EndSession returns, before the peer has received the
    // logout.
    EXPECT_FALSE(session.IsLoggedIn());
    EXPECT_FALSE(session.IsConnected());
    ASSERT_TRUE(peer.WaitForEnvelopes(5));
    EXPECT_EQ(peer.Ids(), (std::vector<uint8_t>{VersionRequest, LoginRequest, PlayerRecordRequest,
                                                ChallengeLeft, Logout}));
    // The logout travels in envelope kind 1.
    EXPECT_EQ(peer.Envelopes()[4].kind, 1u);
    EXPECT_TRUE(peer.WaitForClientToGo());
}

TEST_F(LobbySessionTest, EndSessionBeforeTheLoginOnlyCloses)
{
    session.OnLogin(Login());
    ASSERT_TRUE(peer.WaitForEnvelopes(1));
    session.EndSession();
    EXPECT_TRUE(peer.WaitForClientToGo());
    // Not logged in yet, so no logout is sent and the version request stays the only envelope.
    EXPECT_EQ(peer.Ids(), std::vector<uint8_t>{VersionRequest});
}

TEST_F(LobbySessionTest, ARecordChangeReachesTheRoomsAndTheOwnRecord)
{
    // Needs no connection: a change message handled directly updates MyInfo and reaches the host
    // exactly once.
    session.OnReceiveMsg(net::MsgRecord::Build(PlayerRecordChanged, net::Encoded(Player("tavik", 77))));
    EXPECT_EQ(session.MyInfo(), Player("tavik", 77));
    ASSERT_EQ(host.changed.size(), 1u);
    EXPECT_EQ(host.changed[0], Player("tavik", 77));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// One incoming message with the box texts, quit count and login dialog count it must produce on a
// fresh session.
struct MessageCase {
    const char* name;
    // A function pointer builds the record, so each case gets a new one; the captureless lambdas
    // in the table convert to it.
    net::MsgRecord (*record)();
    QStringList texts;
    int quits;
    int loginShown;
};

// Unlisted reasons and a refusal without its reason byte fall to the numbered unknown-reason text,
// the missing byte reading as 0. Only the two version cases quit and only the refusals show the
// login again; the Logout id coming back is as unknown as 40 or 0.
const MessageCase kMessageCases[] = {
    {"no such user", [] { return U8Msg(LoginRefused, 1); }, {"验证失败：用户名错误"}, 0, 1},
    {"wrong password", [] { return U8Msg(LoginRefused, 2); }, {"验证失败：密码错误"}, 0, 1},
    {"reason 3 has no text", [] { return U8Msg(LoginRefused, 3); }, {"验证失败：未知错误原因,号码=3"}, 0, 1},
    {"not opened", [] { return U8Msg(LoginRefused, 4); }, {"验证失败：用户还没有开通"}, 0, 1},
    {"suspended", [] { return U8Msg(LoginRefused, 5); }, {"验证失败：用户被暂停"}, 0, 1},
    {"already on line", [] { return U8Msg(LoginRefused, 6); }, {"验证失败：用户已经在线"}, 0, 1},
    {"reason 0", [] { return U8Msg(LoginRefused, 0); }, {"验证失败：未知错误原因,号码=0"}, 0, 1},
    {"reason 255", [] { return U8Msg(LoginRefused, 255); }, {"验证失败：未知错误原因,号码=255"}, 0, 1},
    {"refusal without its reason byte", [] { return net::MsgRecord::Build(LoginRefused); },
     {"验证失败：未知错误原因,号码=0"}, 0, 1},
    {"version too new", [] { return U32Msg(Version, 1000050832); }, {"系统版本过低,请下载新版本[1000050832]"}, 1, 0},
    {"version missing", [] { return U32Msg(VersionMissing, 5); }, {"下载版本号失败,系统退出!"}, 1, 0},
    {"no player record", [] { return net::MsgRecord::Build(PlayerRecordMissing); },
     {"下载用户信息失败,请退出稍后重新登陆"}, 0, 0},
    {"record change failed", [] { return net::MsgRecord::Build(PlayerRecordChangeFailed); },
     {"更新用户信息失败,请退出稍后重新登陆"}, 0, 0},
    {"logout id coming back", [] { return net::MsgRecord::Build(Logout); }, {"[CClientDlg::OnReceiveMsg]收到未知消息id=14"}, 0, 0},
    {"id 40", [] { return net::MsgRecord::Build(40); }, {"[CClientDlg::OnReceiveMsg]收到未知消息id=40"}, 0, 0},
    {"id 0", [] { return net::MsgRecord::Build(0); }, {"[CClientDlg::OnReceiveMsg]收到未知消息id=0"}, 0, 0},
};

TEST(LobbySessionMessages, EachMessageShowsItsTextAndEndsOnlyWhereItMust)
{
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.name);
        platform::RecordingMessageBoxes boxes;
        FakeHost host;
        QWidget window;
        // A fresh session per case, so no case sees the state of another; none of these messages
        // logs it in.
        CLobbySession session(&host, &window);
        session.OnReceiveMsg(c.record());
        EXPECT_EQ(boxes.Texts(), c.texts);
        EXPECT_EQ(host.quits, c.quits);
        EXPECT_EQ(host.loginShown, c.loginShown);
        EXPECT_FALSE(session.IsLoggedIn());
    }
}

TEST(LobbySessionMessages, AHallListIsReadOnlyAsFarAsItsDataLengthAndItsBytes)
{
    platform::RecordingMessageBoxes boxes;
    FakeHost host;
    QWidget window;
    CLobbySession session(&host, &window);
    // A hall that claims three rooms but brings one: no room is made up.
    std::vector<uint8_t> data = net::Encoded(OneHall());
    // The claimed room count is overwritten in the encoded bytes while only one room's bytes
    // follow, so decoding has to stop at the end of the data.
    net::ByteWriter(data).U16(44, 3);
    session.OnReceiveMsg(net::MsgRecord::Build(HallList, data));
    ASSERT_EQ(host.filled.size(), 1u);
    ASSERT_EQ(host.filled[0].halls.size(), 1u);
    EXPECT_EQ(host.filled[0].halls[0].rooms.size(), 1u);
    // Only a hide: the hall list closes the wait notice even when none was shown, and shows
    // nothing else.
    EXPECT_EQ(host.tips, QStringList{"hide"});
}

} // namespace
