/*
 * Shows a challenge room's entry desks in a grid and routes the room's messages. A desk list or a
 * game started or ended message marks desks idle or busy, and Desk records go to the desk client
 * once it exists. Mouse tracking frames the desk whose picture is under the cursor, and a press
 * draws it pressed and enters that desk, creating the desk client on the first click. Mouse input
 * is ignored until a desk list has arrived.
 */
#include "roomclient/ColDeskGroundClient.h"

#include "roomclient/GameDeskGround.h"

#include "net/DeskList.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <QMouseEvent>
#include <QPainter>

CColDeskGroundClient::CColDeskGroundClient() : CDeskGridView(CColDesk::kCellWidth, CColDesk::kCellHeight) {}
CColDeskGroundClient::~CColDeskGroundClient() = default;

void CColDeskGroundClient::MakeDesks(const CDeskGrid& grid)
{
    // Desks are numbered from 1 and stored at index number minus one, which Desk, DeskAt and the
    // handlers below all rely on.
    desks_.reserve(CDeskGrid::kDesks);
    for (int n = 1; n <= CDeskGrid::kDesks; ++n) {
        desks_.emplace_back(&Bitmaps(), Background());
        desks_.back().Layout(n, grid.Cell(n));
    }
}

const CColDesk* CColDeskGroundClient::Desk(int number) const
{
    if (number < 1 || number > static_cast<int>(desks_.size()))
        return nullptr;
    return &desks_[number - 1];
}

void CColDeskGroundClient::OnRcvMsg(std::span<const uint8_t> record)
{
    // The first byte of a room record is its message id.
    switch (net::ByteReader(record).U8(0)) {
    case net::RoomMsg::DeskList:
        OnDeskList(record);
        break;
    case net::RoomMsg::GameStarted:
        // State 1 marks the desk busy and 0 idle.
        OnDeskState(record, 1);
        break;
    case net::RoomMsg::GameEnded:
        OnDeskState(record, 0);
        break;
    case net::RoomMsg::Desk:
        // Without a desk client nobody climbs here yet: nothing is meant for us.
        if (deskClient_)
            deskClient_->OnRcvMsg(record);
        break;
    default:
        // Seats (41, 42) are not shown at entry desks.
        break;
    }
}

void CColDeskGroundClient::ChallengeLeft()
{
    if (Ground())
        Ground()->ChallengeLeft();
}

void CColDeskGroundClient::OnDeskList(std::span<const uint8_t> record)
{
    DeskListReceived();
    const auto list = net::DeskList::DecodeChallenge(net::ByteReader(record).From(net::kRecordHeaderSize));
    for (CColDesk& desk : desks_) {
        // The list is indexed by desk number minus one, and the whole cell is redrawn so the
        // number shows too.
        desk.SetBusy(list[static_cast<size_t>(desk.Number() - 1)].state);
        DrawNow(desk.Cell(), [&](QPainter& p) { desk.Draw(p); });
    }
}

void CColDeskGroundClient::OnDeskState(std::span<const uint8_t> record, uint8_t state)
{
    // The desk number is the byte at offset 8; a number outside the desks is ignored.
    const int number = net::ByteReader(record).U8(8);
    if (number < 1 || number > static_cast<int>(desks_.size()))
        return;
    desks_[number - 1].SetBusy(state);
    // Only the picture is redrawn, in the plain look, which also drops a hover frame on that desk.
    DrawLook(number, CColDesk::Look::Normal);
}

void CColDeskGroundClient::DrawLook(int number, CColDesk::Look look)
{
    const CColDesk& desk = desks_[number - 1];
    DrawNow(desk.PictureRect(), [&](QPainter& p) { desk.DrawLook(p, look); });
}

void CColDeskGroundClient::Hover(int number)
{
    // The previously hovered desk goes plain unless it is the desk still hovered; hovering 0
    // clears the hover and restores the cursor.
    if (hoveredDesk_ != 0 && hoveredDesk_ != number)
        DrawLook(hoveredDesk_, CColDesk::Look::Normal);
    hoveredDesk_ = number;
    if (number == 0) {
        unsetCursor();
        return;
    }
    DrawLook(number, CColDesk::Look::Hovered);
    setCursor(HoverCursor());
}

void CColDeskGroundClient::mouseMoveEvent(QMouseEvent* event)
{
    if (!HasDeskList() || desks_.empty())
        return;
    const QPoint at = event->position().toPoint();
    // In the margins between columns and below the last desk nothing changes.
    const int number = Grid()->DeskAt(at.x(), at.y());
    if (number == 0)
        return;
    // A point inside a desk's cell but outside its picture counts as leaving the hovered desk.
    Hover(desks_[number - 1].PictureRect().contains(at) ? number : 0);
}

void CColDeskGroundClient::leaveEvent(QEvent* event)
{
    if (HasDeskList() && hoveredDesk_ != 0)
        Hover(0);
    CDeskGridView::leaveEvent(event);
}

void CColDeskGroundClient::mousePressEvent(QMouseEvent* event)
{
    if (!HasDeskList() || event->button() != Qt::LeftButton)
        return;
    // The ground takes the focus so that the wheel scrolls it.
    if (Ground())
        Ground()->setFocus(Qt::MouseFocusReason);
    if (hoveredDesk_ == 0)
        return;
    // The pressed frame lasts until the release redraws the desk plain.
    DrawLook(hoveredDesk_, CColDesk::Look::Pressed);
    if (!deskClient_) {
        // The ground's game type serves as the desk client's ladder kind.
        deskClient_ = std::make_unique<CColDeskClient>(DialogMaker());
        deskClient_->Attach(this, GameType());
    }
    // EnterDesk decides whether a Sit is actually sent.
    deskClient_->EnterDesk(static_cast<uint8_t>(hoveredDesk_));
}

void CColDeskGroundClient::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasDeskList() && hoveredDesk_ != 0)
        DrawLook(hoveredDesk_, CColDesk::Look::Normal);
    CDeskGridView::mouseReleaseEvent(event);
}
