#pragma once
// The connection of one room to its room server: received bytes and the server's
// close go to the room session that owns the socket.
#include "platform/ClientSocket.h"

class CRoomSession;

class CRoomSocket : public platform::ClientSocket {
    Q_OBJECT
public:
    explicit CRoomSocket(CRoomSession* owner) : owner_(owner) {}

protected:
    void OnReceive() override;
    void OnClose() override;

private:
    CRoomSession* owner_;
};
