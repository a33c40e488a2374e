/*
 * Forwards the socket's receive and close notifications to the owning room session.
 */
#include "roomclient/RoomSocket.h"

#include "roomclient/RoomSession.h"

void CRoomSocket::OnReceive()
{
    owner_->OnReceive();
}

void CRoomSocket::OnClose()
{
    owner_->OnSocketClose();
}
