/*
 * Passes the socket's receive and close notifications to the lobby session that owns it.
 */
#include "lobby/MainClientSocket.h"

#include "lobby/LobbySession.h"

void CMainClientSocket::OnReceive()
{
    owner_->OnReceive();
}

void CMainClientSocket::OnClose()
{
    owner_->OnSocketClose();
}
