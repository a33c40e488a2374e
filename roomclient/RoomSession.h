#pragma once
// One room's conversation with its room server, apart from the window that shows it:
// connect and log in, the player list, then the desk list, players coming and going,
// chat both ways, desk bytes both ways, and the goodbye. It owns the room socket, the
// three 500 ms timers, the player table, the own key and the room's copy of the own
// player record; what it learns goes to its host.
#include "net/MsgRecord.h"
#include "net/PlayerEntry.h"
#include "net/PlayerRecord.h"
#include "net/RoomEntry.h"
#include "net/RoomReassembler.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CRoomSessionHost;
class CRoomSocket;

class CRoomSession : public QObject {
    Q_OBJECT
public:
    // Timers of the room, each set once and killed at its first firing, before its handler.
    enum Timer { kLoginTimer = 1, kPlayerListTimer = 2, kDeskListTimer = 3 };
    static constexpr uint32_t kTimerPeriod = 500;

    // The host outlives the session.
    explicit CRoomSession(CRoomSessionHost* host);
    // Says goodbye (room message 14) when logged in, then closes the socket.
    ~CRoomSession() override;

    // Copies the room entry in; done once, before Start.
    void SetRoomEntry(const net::RoomEntry& entry) { entry_ = entry; }
    const net::RoomEntry& RoomEntry() const { return entry_; }

    // Shows "正在登陆房间，请稍候^_^" and sets timer 1, which connects and logs in.
    void Start();

    // The room's copy of the own player record: from the lobby (27) and the desks (11).
    void SetMyInfo(const net::PlayerRecord& record) { myInfo_ = record; }
    void SetMyPoints(int32_t points) { myInfo_.points = points; }
    const net::PlayerRecord& MyInfo() const { return myInfo_; }

    // Room message 17 with a chat record from the chat control.
    void SendChat(std::span<const uint8_t> chatRecord);
    // Desk bytes from the desk area, on the desk channel.
    void SendDeskMsg(std::span<const uint8_t> deskBytes);

    // One room message (WM_USER+11).
    void OnReceiveMsg(const net::MsgRecord& record);

    bool IsLoggedIn() const { return loggedIn_; }
    uint16_t MyKey() const { return myKey_; }
    const std::vector<net::PlayerEntry>& Players() const { return players_; }

private:
    friend class CRoomSocket;
    // The room socket's notifications.
    void OnReceive();
    void OnSocketClose();

    void SetOnceTimer(int id);
    void OnTimer(int id);
    void ConnectAndLogin();
    void ShowTip(const QString& text);

    void OnLoginAccepted(const net::MsgRecord& record);
    void OnRoomFull();
    void OnPlayerEntered(const net::MsgRecord& record);
    void OnPlayerLeft(const net::MsgRecord& record);
    void OnPlayerList(const net::MsgRecord& record);
    void SendRoomMsg(uint8_t id, std::span<const uint8_t> data = {});
    void RoomSend(std::span<const uint8_t> envelope);

    CRoomSessionHost* host_;
    net::RoomEntry entry_;
    net::PlayerRecord myInfo_;
    uint16_t myKey_ = 0;
    std::unique_ptr<CRoomSocket> m_pSocket;
    bool connected_ = false;
    bool loggedIn_ = false;
    std::vector<net::PlayerEntry> players_;
    net::RoomReassembler reassembler_;
};
