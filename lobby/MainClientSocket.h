#pragma once
// The lobby connection: received bytes and the peer's close go to the lobby session
// that owns the socket.
#include "platform/ClientSocket.h"

class CLobbySession;

class CMainClientSocket : public platform::ClientSocket {
    Q_OBJECT
public:
    explicit CMainClientSocket(CLobbySession* owner) : owner_(owner) {}

protected:
    void OnReceive() override;
    void OnClose() override;

private:
    CLobbySession* owner_;
};
