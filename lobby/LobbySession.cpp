/*
 * Runs the lobby login as a chain of requests and replies. OnLogin stores the attempt's texts,
 * connects if needed and sends the version request. OnReceive splits each read into records and
 * posts each one back to OnReceiveMsg, whose handlers send the next request (login, own record,
 * hall list) and drive the host's tip and login dialog. OnSocketClose and EndSession clear
 * connected_ and loggedIn_, so the next login connects again.
 */
#include "lobby/LobbySession.h"

#include "lobby/LobbySessionHost.h"
#include "lobby/MainClientSocket.h"
#include "net/HallList.h"
#include "net/LobbySplitter.h"
#include "net/LoginRequest.h"
#include "net/MsgIds.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <algorithm>
#include <vector>

namespace {

using namespace net::LobbyMsg;

// Codes 1, 2, 4, 5 and 6 have their own text; 0, 3 and every code above 6 get the default text
// carrying the number, so reason 7 ends in "=7".
QString RefusalText(uint8_t reason)
{
    switch (reason) {
    case 1: return QStringLiteral("验证失败：用户名错误");
    case 2: return QStringLiteral("验证失败：密码错误");
    case 4: return QStringLiteral("验证失败：用户还没有开通");
    case 5: return QStringLiteral("验证失败：用户被暂停");
    case 6: return QStringLiteral("验证失败：用户已经在线");
    default: return QStringLiteral("验证失败：未知错误原因,号码=%1").arg(reason);
    }
}

} // namespace

// Only the two pointers are kept; no socket exists until the first login needs one.
CLobbySession::CLobbySession(CLobbySessionHost* host, QWidget* window) : host_(host), window_(window) {}

CLobbySession::~CLobbySession() = default;

void CLobbySession::OnLogin(const LoginRecord& record)
{
    // When already logged in, the call only shows the tip and returns; the stored texts and the
    // connection stay as they were.
    host_->ShowTip(QStringLiteral("正在登验证用户名和密码,请稍等^_^"));
    if (loggedIn_)
        return;
    name_ = record.name.Str();
    password_ = record.password.Str();
    serverAddress_ = record.address.Str();
    serverPort_ = record.port;
    // ConnectIfNeeded reports its own failures with a box and, for a failed connect, the login
    // dialog, so a false return needs nothing more here.
    if (!ConnectIfNeeded())
        return;
    // The login request goes out only after the server's Version reply passes OnVersion.
    Send(VersionRequest);
}

bool CLobbySession::ConnectIfNeeded()
{
    if (connected_)
        return true;
    // The socket is created once and reused across attempts; a failed Create drops it, so the next
    // call tries again.
    if (!socket_) {
        socket_ = std::make_unique<CMainClientSocket>(this);
        if (!socket_->Create()) {
            socket_.reset();
            platform::MessageBox(QStringLiteral("create socket failed"));
            return false;
        }
    }
    // A port beyond 16 bits reaches no server; the dialog never hands one over.
    const bool reached = serverPort_ <= 0xFFFF
        && socket_->Connect(platform::FromGbk(serverAddress_.data(), serverAddress_.size()),
                            static_cast<uint16_t>(serverPort_));
    // connected_ stays false, and the login dialog comes back so the user can retry with other
    // values.
    if (!reached) {
        host_->HideTip();
        platform::messageBoxes().Show(window_, QStringLiteral("无法连接服务器，请稍后在试"),
                                      QStringLiteral("提示信息"), platform::BoxIcon::Information);
        host_->ShowLoginDlg();
        return false;
    }
    connected_ = true;
    return true;
}

void CLobbySession::OnReceive()
{
    // Each notification does one read of at most kReceiveSize bytes; a result of 0 or less does
    // nothing.
    std::vector<uint8_t> buffer(net::LobbySplitter::kReceiveSize);
    const int received = socket_->Receive(buffer.data(), buffer.size());
    if (received <= 0)
        return;
    net::LobbySplitter::Result result =
        net::LobbySplitter::Split(std::span(buffer.data(), static_cast<size_t>(received)));
    for (net::MsgRecord& record : result.records) {
        // Each record is moved into a shared_ptr so the posted lambda can be copied; it is handled
        // later from the event loop, not inside this notification.
        auto posted = std::make_shared<net::MsgRecord>(std::move(record));
        platform::PostMessage(this, [this, posted] { OnReceiveMsg(*posted); });
    }
    // The outcome is looked at only after the whole records are posted, so records that came
    // before a cut or broken length are still handled.
    switch (result.outcome) {
    case net::LobbySplitter::Outcome::Whole:
        break;
    case net::LobbySplitter::Outcome::Cut:
        platform::MessageBox(QString::fromUtf8(net::kLobbyFrameCutText));
        break;
    case net::LobbySplitter::Outcome::Broken:
        // A length no record can have: the stream cannot be followed any further.
        // It ends as if the server had closed it.
        socket_->Close();
        OnSocketClose();
        break;
    }
}

void CLobbySession::OnSocketClose()
{
    // This guard makes the close act once: any call after connected_ is cleared returns here.
    if (!connected_)
        return;
    connected_ = false;
    // With loggedIn_ cleared, the next OnLogin passes its early return and connects anew.
    loggedIn_ = false;
    host_->HideTip();
    platform::messageBoxes().Show(window_, QStringLiteral("与大厅服务器的连接已断开,请重新登录"),
                                  QStringLiteral("提示信息"), platform::BoxIcon::Information);
    host_->ShowLoginDlg();
}

void CLobbySession::OnReceiveMsg(const net::MsgRecord& record)
{
    // An unknown id only shows a box and changes no state.
    switch (record.Id()) {
    case Version:
        OnVersion(record);
        break;
    case VersionMissing:
        Quit(QStringLiteral("下载版本号失败,系统退出!"));
        break;
    case LoginAccepted:
        loggedIn_ = true;
        host_->HideTip();
        host_->ShowTip(QStringLiteral("正在下载玩家信息，请稍候^_^"));
        // Each reply triggers the next request: LoginAccepted asks for the own record,
        // PlayerRecord asks for the hall list, HallList ends the chain.
        Send(PlayerRecordRequest);
        break;
    case LoginRefused:
        OnLoginRefused(record);
        break;
    case PlayerRecord:
        myInfo_ = net::PlayerRecord::Decode(record.Data());
        host_->HideTip();
        host_->ShowTip(QStringLiteral("正在下载大厅列表信息，请稍候^_^"));
        // Only the hall list request travels in the LobbyList envelope kind, the one kind whose
        // send failure Send reports.
        Send(HallListRequest, {}, net::EnvelopeKind::LobbyList);
        break;
    case PlayerRecordMissing:
        platform::MessageBox(QStringLiteral("下载用户信息失败,请退出稍后重新登陆"));
        break;
    case HallList:
        OnHallList(record);
        break;
    case PlayerRecordChanged:
        // The whole record is replaced, including any points set earlier through SetMyPoints.
        myInfo_ = net::PlayerRecord::Decode(record.Data());
        host_->MyInfoChanged(myInfo_);
        break;
    case PlayerRecordChangeFailed:
        platform::MessageBox(QStringLiteral("更新用户信息失败,请退出稍后重新登陆"));
        break;
    default:
        platform::MessageBox(QStringLiteral("[CClientDlg::OnReceiveMsg]收到未知消息id=%1").arg(record.Id()));
        break;
    }
}

void CLobbySession::OnVersion(const net::MsgRecord& record)
{
    // Only a server version above kClientVersion quits; an equal or lower one goes on to the
    // login. For example, server 5 against client 5 sends the login request.
    const uint32_t version = record.Data().U32(0);
    if (version > net::kClientVersion) {
        Quit(QStringLiteral("系统版本过低,请下载新版本[%1]").arg(version));
        return;
    }
    net::LoginRequest login;
    login.name = name_;
    login.password = password_;
    // This address is whatever SetLocalAddress stored last.
    login.address = localAddress_;
    Send(LoginRequest, net::Encoded(login));
}

void CLobbySession::OnLoginRefused(const net::MsgRecord& record)
{
    // connected_ stays true after a refusal, so the next OnLogin reuses the connection and sends
    // the version request again.
    platform::MessageBox(RefusalText(record.Data().U8(0)));
    host_->HideTip();
    host_->ShowLoginDlg();
}

void CLobbySession::OnHallList(const net::MsgRecord& record)
{
    host_->FillHallTree(net::HallList::Decode(record.DeclaredData()));
    host_->HideTip();
}

void CLobbySession::OnChallengeLeft()
{
    Send(ChallengeLeft);
}

void CLobbySession::EndSession()
{
    if (loggedIn_) {
        // The logout is sent before the close, while the socket is still connected; socket_ itself
        // is kept, so a later login reuses it.
        Send(Logout);
        loggedIn_ = false;
    }
    if (connected_) {
        socket_->Close();
        connected_ = false;
    }
}

void CLobbySession::Quit(const QString& text)
{
    // The box comes first, then the host is asked to post the quit.
    platform::MessageBox(text);
    host_->PostQuit();
}

void CLobbySession::Send(uint8_t id, std::span<const uint8_t> data, net::EnvelopeKind kind)
{
    // Before the first login, or after a failed Create, sends are dropped without notice.
    if (!socket_)
        return;
    const net::MsgRecord record = net::MsgRecord::Build(id, data);
    if (record.Empty())
        return;
    const std::vector<uint8_t> envelope = net::BuildLobbyEnvelope(kind, record.Bytes());
    // The send result matters only for the hall list request; every other kind ignores it.
    const int sent = socket_->Send(envelope.data(), envelope.size());
    // Only the hall list request reports a failure, and only a connection that has ended.
    if (kind == net::EnvelopeKind::LobbyList && sent == -1
        && socket_->LastError() == platform::ClientSocket::kShutdown)
        platform::MessageBox(QStringLiteral("WSAESHUTDOWN"));
}
