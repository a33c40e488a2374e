/*
 * Drives one room's connection from login to goodbye. Start shows a wait notice and arms the login
 * timer. That timer connects and sends the login, the accepted login arms the player-list request,
 * and the list arms the desk-list request, so each step waits for the previous reply. Received
 * bytes go through the reassembler, whose complete records are posted back to the event loop and
 * dispatched by OnReceiveMsg to the handlers and the host. Every outgoing message goes through a
 * RoomSender built per call on the room number, which hands its envelopes to RoomSend.
 */
#include "roomclient/RoomSession.h"

#include "roomclient/RoomSessionHost.h"
#include "roomclient/RoomSocket.h"

#include "net/ByteWriter.h"
#include "net/MsgIds.h"
#include "net/RoomSender.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <QPointer>

#include <algorithm>

namespace {

// The wait function given to the reassembler and to each RoomSender; it sleeps on the platform
// clock for the given milliseconds.
void Pause(uint32_t ms)
{
    platform::clock().Sleep(ms);
}

} // namespace

CRoomSession::CRoomSession(CRoomSessionHost* host)
    : host_(host),
      reassembler_(
          [this](net::MsgRecord record) {
              // Handled later, in order, unless the session is gone by then.
              auto posted = std::make_shared<net::MsgRecord>(std::move(record));
              // The completed record is moved into a shared pointer that the posted handler holds
              // until it runs.
              platform::PostMessage(this, [this, posted] { OnReceiveMsg(*posted); });
          },
          Pause)
{
}

CRoomSession::~CRoomSession()
{
    // All three timers are killed whether they were armed or not, so none can fire into a
    // destroyed session.
    for (int id : {kLoginTimer, kPlayerListTimer, kDeskListTimer})
        platform::clock().KillTimer(this, id);
    // The leave goes out only after an accepted login, and before the socket closes, because
    // SendRoomMsg drops anything once the socket is gone.
    if (loggedIn_)
        SendRoomMsg(net::RoomMsg::Leave);
    if (m_pSocket) {
        m_pSocket->Close();
        m_pSocket.reset();
    }
}

void CRoomSession::Start()
{
    ShowTip(QStringLiteral("正在登陆房间，请稍候^_^"));
    SetOnceTimer(kLoginTimer);
}

void CRoomSession::ShowTip(const QString& text)
{
    host_->HideTip();
    host_->ShowTip(text);
}

// ---- timers

void CRoomSession::SetOnceTimer(int id)
{
    platform::clock().SetTimer(this, id, kTimerPeriod, [this, id] {
        // Killed before the handler runs: a message box of the handler runs a nested loop
        // in which a timer still set would fire again (connect again, box again).
        platform::clock().KillTimer(this, id);
        OnTimer(id);
    });
}

void CRoomSession::OnTimer(int id)
{
    switch (id) {
    case kLoginTimer:
        ConnectAndLogin();
        break;
    case kPlayerListTimer:
        SendRoomMsg(net::RoomMsg::PlayerListRequest);
        break;
    case kDeskListTimer:
        SendRoomMsg(net::RoomMsg::DeskListRequest);
        break;
    }
}

void CRoomSession::ConnectAndLogin()
{
    // The socket and the connection are made once; a later call with connected_ already set only
    // sends the login again.
    if (!connected_) {
        if (!m_pSocket) {
            auto socket = std::make_unique<CRoomSocket>(this);
            // On a failed Create the new socket is discarded and m_pSocket stays empty, so a later
            // call starts over.
            if (!socket->Create()) {
                platform::MessageBox(QStringLiteral("create socket failed"));
                platform::MessageBox(QStringLiteral("连接失败,退出"));
                return;
            }
            m_pSocket = std::move(socket);
        }
        // The entry's address bytes are converted from GBK to a QString before connecting.
        const QString address = platform::FromGbk(QByteArray::fromStdString(entry_.address.Str()));
        // A port beyond 16 bits names no server: the connect fails like any other.
        if (entry_.port > 0xFFFF || !m_pSocket->Connect(address, static_cast<uint16_t>(entry_.port))) {
            platform::MessageBox(QStringLiteral("连接失败,退出"));
            return;
        }
        connected_ = true;
    }
    // The login carries the encoded own player record set through SetMyInfo and SetMyPoints.
    SendRoomMsg(net::RoomMsg::Login, net::Encoded(myInfo_));
}

// ---- sending

void CRoomSession::SendRoomMsg(uint8_t id, std::span<const uint8_t> data)
{
    const net::MsgRecord record = net::MsgRecord::Build(id, data);
    // Nothing is sent without a socket, and an empty built record is dropped.
    if (!m_pSocket || record.Empty())
        return;
    // A RoomSender is built for each message on the room number, with RoomSend as its output and
    // Pause as its wait function.
    net::RoomSender(entry_.roomNumber, [this](std::span<const uint8_t> b) { RoomSend(b); }, Pause)
        .SendRoomMsg(record.Bytes());
}

void CRoomSession::SendDeskMsg(std::span<const uint8_t> deskBytes)
{
    if (!m_pSocket)
        return;
    // Desk bytes take the same sender but its desk channel; no record is built for them.
    net::RoomSender(entry_.roomNumber, [this](std::span<const uint8_t> b) { RoomSend(b); }, Pause)
        .SendDeskMsg(deskBytes);
}

void CRoomSession::RoomSend(std::span<const uint8_t> envelope)
{
    // The result is not examined: a room that lost its server only stops hearing from it.
    m_pSocket->Send(envelope.data(), envelope.size());
}

void CRoomSession::SendChat(std::span<const uint8_t> chatRecord)
{
    SendRoomMsg(net::RoomMsg::Chat, chatRecord);
}

// ---- receiving

void CRoomSession::OnReceive()
{
    if (!m_pSocket)
        return;
    // The reassembler pulls bytes through this lambda, which reads from the socket into the
    // reassembler's buffer; complete records reach the posting callback set in the constructor.
    const bool whole = reassembler_.OnReceive([this](std::span<uint8_t> buffer) {
        return m_pSocket->Receive(buffer.data(), buffer.size());
    });
    if (!whole) {
        // A length no record can have: the stream cannot be followed any further.
        m_pSocket->Close();
        // The broken stream is reported through the same path as a close by the server.
        OnSocketClose();
    }
}

void CRoomSession::OnSocketClose()
{
    platform::MessageBox(QStringLiteral("SOCKET已经关闭"));
}

void CRoomSession::OnReceiveMsg(const net::MsgRecord& record)
{
    const uint8_t id = record.Id();
    // Known ids go to their handlers or the host. Any other id at or above FirstDeskLevel belongs
    // to the desk channel, and a lower unknown id only raises a message box with its number.
    switch (id) {
    case net::RoomMsg::LoginAccepted:
        OnLoginAccepted(record);
        break;
    case net::RoomMsg::RoomFull:
        OnRoomFull();
        break;
    case net::RoomMsg::PlayerEntered:
        OnPlayerEntered(record);
        break;
    case net::RoomMsg::PlayerLeft:
        OnPlayerLeft(record);
        break;
    case net::RoomMsg::Chat:
        host_->ChatReceived(record.Data().Bytes());
        break;
    case net::RoomMsg::PlayerList:
        OnPlayerList(record);
        break;
    case net::RoomMsg::DeskList:
        host_->HideTip();
        host_->DeskMsgReceived(record);
        break;
    case net::RoomMsg::DeskListMissing:
        host_->HideTip();
        platform::MessageBox(QStringLiteral("下载游戏桌信息失败"));
        break;
    default:
        if (id >= net::RoomMsg::FirstDeskLevel)
            host_->DeskMsgReceived(record);
        else
            platform::MessageBox(QStringLiteral("[CHallClient::OnReceiveMsg]未知消息ID=%1").arg(id));
        break;
    }
}

void CRoomSession::OnLoginAccepted(const net::MsgRecord& record)
{
    // The own key is the 16-bit value at offset 0 of the record data.
    myKey_ = record.Data().U16(0);
    host_->LoggedIn(myKey_);
    // From here on the destructor sends the leave.
    loggedIn_ = true;
    ShowTip(QStringLiteral("正在下载玩家信息，请稍候^_^"));
    // The player-list request goes out when this timer fires, one period after the accepted login.
    SetOnceTimer(kPlayerListTimer);
}

void CRoomSession::OnRoomFull()
{
    QPointer<CRoomSession> alive(this);
    platform::MessageBox(QStringLiteral("房间人数已经满了，请尝试登陆其他房间"));
    // The box's loop may have closed the room already (a second 13).
    if (!alive)
        return;
    host_->HideTip();
    host_->CloseRoom();
}

void CRoomSession::OnPlayerEntered(const net::MsgRecord& record)
{
    const net::PlayerEntry entry = net::PlayerEntry::Decode(record.Data());
    // Entries are appended without a key check, so a key sent twice appears twice.
    players_.push_back(entry);
    host_->PlayerEntered(entry);
}

void CRoomSession::OnPlayerLeft(const net::MsgRecord& record)
{
    const net::PlayerEntry entry = net::PlayerEntry::Decode(record.Data());
    // Only the first entry with the leaving key is removed; the host hears of the leave even when
    // no entry matched.
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [&](const net::PlayerEntry& p) { return p.key == entry.key; });
    if (it != players_.end())
        players_.erase(it);
    host_->PlayerLeft(entry);
}

void CRoomSession::OnPlayerList(const net::MsgRecord& record)
{
    // The list decodes from DeclaredData and is appended after any players that entered before it.
    const std::vector<net::PlayerEntry> listed = net::PlayerEntry::DecodeList(record.DeclaredData());
    players_.insert(players_.end(), listed.begin(), listed.end());
    host_->PlayersListed(listed);
    ShowTip(QStringLiteral("正在下载游戏桌信息，请稍候^_^"));
    // The desk-list request is armed only once the player list has arrived, keeping the order
    // login, players, desks.
    SetOnceTimer(kDeskListTimer);
}
