#pragma once
// What a room session asks of the room window that shows it: the wait notice, the
// player list and the chat, the desk area, and the room's end when it is full. The
// window implements it; the session never sees a widget.
#include "net/MsgRecord.h"
#include "net/PlayerEntry.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CRoomSessionHost {
public:
    virtual ~CRoomSessionHost() = default;

    // The wait notice shared by the lobby and every room.
    virtual void ShowTip(const QString& text) = 0;
    virtual void HideTip() = 0;
    // The room accepted the login (12) and gave the own player key.
    virtual void LoggedIn(uint16_t key) = 0;
    // The players present when the list came (22), in order; none enter with a line.
    virtual void PlayersListed(const std::vector<net::PlayerEntry>& players) = 0;
    virtual void PlayerEntered(const net::PlayerEntry& entry) = 0;
    virtual void PlayerLeft(const net::PlayerEntry& entry) = 0;
    // A chat record; the bytes are valid during the call only.
    virtual void ChatReceived(std::span<const uint8_t> chatRecord) = 0;
    // The desk channel: a room message for the desk area (30 and up but 33).
    virtual void DeskMsgReceived(const net::MsgRecord& record) = 0;
    // The room is full: close it once the current handler has returned.
    virtual void CloseRoom() = 0;
};
