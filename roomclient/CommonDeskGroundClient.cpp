/*
 * Keeps the common room's desk grid in step with room messages and turns seat clicks into seating.
 * A desk list fills every desk and marks the list received, which all mouse handling waits for.
 * Seat and game start or end messages then patch one desk and redraw only its changed area through
 * DrawNow. Desk messages reach the desk client, which exists only after the first seat click. The
 * hover is a desk number and seat number pair, both 0 when no seat is under the mouse.
 */
#include "roomclient/CommonDeskGroundClient.h"

#include "roomclient/GameDeskGround.h"

#include "net/DeskList.h"
#include "net/Games.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/MessageBoxes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

CCommonDeskGroundClient::CCommonDeskGroundClient() : CDeskGridView(CCommonDesk::kCellWidth, CCommonDesk::kCellHeight) {}
CCommonDeskGroundClient::~CCommonDeskGroundClient() = default;

bool CCommonDeskGroundClient::CreateClient(const QRect& rect, CGameDeskGround* parent, int controlId,
                                           uint8_t groundMode, uint8_t gameType, QColor colour)
{
    // Seats per desk come from the game type before the base creates the desks, because MakeDesks
    // lays out that many chairs on each desk.
    seats_ = net::SeatsPerDesk(gameType);
    return CDeskGridView::CreateClient(rect, parent, controlId, groundMode, gameType, colour);
}

void CCommonDeskGroundClient::MakeDesks(const CDeskGrid& grid)
{
    // The vector is reserved up front so it does not reallocate while the desks are added.
    desks_.reserve(CDeskGrid::kDesks);
    for (int n = 1; n <= CDeskGrid::kDesks; ++n) {
        // Each desk keeps a pointer to this view's bitmaps, and desk n is laid out in grid cell n.
        desks_.emplace_back(&Bitmaps(), Background());
        desks_.back().Layout(n, seats_, grid.Cell(n));
    }
}

const CCommonDesk* CCommonDeskGroundClient::Desk(int number) const
{
    // Numbers are 1-based, so desk 1 is desks_[0]. Zero, negatives and numbers past the desks made
    // so far give null, as does any number before MakeDesks has run.
    if (number < 1 || number > static_cast<int>(desks_.size()))
        return nullptr;
    return &desks_[number - 1];
}

CCommonDesk* CCommonDeskGroundClient::DeskOrNull(int number)
{
    // Reuses the const lookup's range check to hand out a mutable desk.
    return const_cast<CCommonDesk*>(Desk(number));
}

void CCommonDeskGroundClient::SetMyPoints(int32_t points)
{
    // The room keeps the record; the points go up to it.
    if (Ground())
        Ground()->SetMyPoints(points);
}

// ---- room messages

void CCommonDeskGroundClient::OnRcvMsg(std::span<const uint8_t> record)
{
    // The first byte of a room record selects the handler, and each handler reads its own offsets.
    switch (net::ByteReader(record).U8(0)) {
    case net::RoomMsg::DeskList:
        OnDeskList(record);
        break;
    case net::RoomMsg::SeatTaken:
        OnSeatTaken(record);
        break;
    case net::RoomMsg::SeatFreed:
        OnSeatFreed(record);
        break;
    case net::RoomMsg::GameStarted:
        OnDeskState(record, 1);
        break;
    case net::RoomMsg::GameEnded:
        OnDeskState(record, 0);
        break;
    case net::RoomMsg::Desk:
        // Without a desk client nobody sits here yet: nothing is meant for us.
        if (deskClient_)
            deskClient_->OnRcvMsg(record);
        break;
    default:
        break;
    }
}

void CCommonDeskGroundClient::OnDeskList(std::span<const uint8_t> record)
{
    DeskListReceived();
    // The list follows the record header. Desk n takes entry n-1 and is redrawn whole at once.
    const auto list = net::DeskList::DecodeCommon(net::ByteReader(record).From(net::kRecordHeaderSize));
    for (CCommonDesk& desk : desks_) {
        desk.SetFromDeskRecord(list[desk.Number() - 1]);
        DrawNow(desk.Cell(), [&](QPainter& p) { desk.Draw(p); });
    }
}

void CCommonDeskGroundClient::OnSeatTaken(std::span<const uint8_t> record)
{
    const net::ByteReader reader(record);
    // Byte 8 holds the desk number and byte 10 the seat; the seat entry starts at byte 12.
    const int seat = reader.U8(10);
    CCommonDesk* desk = DeskOrNull(reader.U8(8));
    // Unknown desks and seats outside 1..seats_ are ignored, for example seat 3 on a two-seat
    // desk.
    if (!desk || seat < 1 || seat > seats_)
        return;
    net::SeatEntry entry = net::SeatEntry::Decode(reader.From(12));
    // Whatever the sender put there, a taken seat is occupied.
    entry.occupied = 1;
    desk->SetSeatEntry(seat, entry);
    RedrawSeat(desk->Number(), seat);
}

void CCommonDeskGroundClient::OnSeatFreed(std::span<const uint8_t> record)
{
    const net::ByteReader reader(record);
    const int seat = reader.U8(10);
    CCommonDesk* desk = DeskOrNull(reader.U8(8));
    if (!desk || seat < 1 || seat > seats_)
        return;
    // Only the occupied flag is cleared and the old name stays in the entry. NameRect therefore
    // still measures the name drawn before, and DrawSeat erases exactly that area.
    desk->SetOccupied(seat, false);
    RedrawSeat(desk->Number(), seat);
}

void CCommonDeskGroundClient::OnDeskState(std::span<const uint8_t> record, uint8_t state)
{
    CCommonDesk* desk = DeskOrNull(net::ByteReader(record).U8(8));
    if (!desk)
        return;
    desk->SetState(state);
    // A state change alters only the desk picture, so only its rectangle is redrawn.
    DrawNow(desk->PictureRect(), [&](QPainter& p) { desk->DrawPicture(p); });
}

void CCommonDeskGroundClient::RedrawSeat(int number, int seat)
{
    const CCommonDesk& desk = desks_[number - 1];
    // The chair and the name area are redrawn together, since taking or freeing a seat changes
    // both.
    DrawNow(desk.SeatRect(seat) | desk.NameRect(seat), [&](QPainter& p) { desk.DrawSeat(p, seat); });
}

// ---- mouse

bool CCommonDeskGroundClient::OnHoveredSeat(const QPoint& at) const
{
    // Tests the point against the remembered chair only, so moving within the same chair needs no
    // fresh search.
    return hoveredSeat_ != 0 && desks_[hoveredDesk_ - 1].SeatRect(hoveredSeat_).contains(at);
}

void CCommonDeskGroundClient::FrameSeat(bool pressed)
{
    // Needs a hovered seat, because hoveredDesk_ indexes desks_ and must be at least 1.
    const CCommonDesk& desk = desks_[hoveredDesk_ - 1];
    const int seat = hoveredSeat_;
    DrawNow(desk.SeatRect(seat), [&](QPainter& p) { desk.DrawSeatFrame(p, seat, pressed); });
}

void CCommonDeskGroundClient::ClearHover()
{
    // Redrawing the seat erases its frame before the hover is forgotten.
    if (hoveredSeat_ != 0)
        RedrawSeat(hoveredDesk_, hoveredSeat_);
    hoveredDesk_ = 0;
    hoveredSeat_ = 0;
    UpdateCursor();
}

void CCommonDeskGroundClient::UpdateCursor()
{
    if (hoveredSeat_ != 0)
        setCursor(HoverCursor());
    else
        unsetCursor();
}

void CCommonDeskGroundClient::mouseMoveEvent(QMouseEvent* event)
{
    // Before the desk list arrives the desks hold no data, so the mouse is ignored.
    if (!HasDeskList() || desks_.empty())
        return;
    const QPoint at = event->position().toPoint();
    if (hoveredSeat_ != 0) {
        // Still over the same chair: its raised frame is drawn again and nothing else changes.
        if (OnHoveredSeat(at)) {
            FrameSeat(false);
            return;
        }
        ClearHover();
    }
    // A point on no desk gives 0; otherwise the result is the 1-based desk number.
    const int number = Grid()->DeskAt(at.x(), at.y());
    if (number == 0)
        return;
    // SeatAt gives 0 between chairs, which leaves the hover empty.
    if (const int seat = desks_[number - 1].SeatAt(at)) {
        hoveredDesk_ = number;
        hoveredSeat_ = seat;
        FrameSeat(false);
        UpdateCursor();
    }
}

void CCommonDeskGroundClient::leaveEvent(QEvent* event)
{
    if (HasDeskList())
        ClearHover();
    CDeskGridView::leaveEvent(event);
}

void CCommonDeskGroundClient::mousePressEvent(QMouseEvent* event)
{
    if (!HasDeskList() || event->button() != Qt::LeftButton)
        return;
    // The ground takes the focus so that the wheel scrolls it.
    if (Ground())
        Ground()->setFocus(Qt::MouseFocusReason);
    // A press counts only on the seat already hovered, so the mouse must have moved over it first.
    if (!OnHoveredSeat(event->position().toPoint()))
        return;
    FrameSeat(true);
    // The desk client is made at the first seat click and kept from then on, with this view's
    // dialog maker and game type.
    if (!deskClient_) {
        deskClient_ = std::make_unique<CCommonDeskClient>(DialogMaker());
        deskClient_->Attach(this, GameType());
    }
    deskClient_->SitDown(static_cast<uint8_t>(hoveredDesk_), CCommonDeskClient::kGroup,
                         static_cast<uint8_t>(hoveredSeat_));
}

void CCommonDeskGroundClient::mouseReleaseEvent(QMouseEvent* event)
{
    // Release draws the frame raised again, undoing the sunken frame drawn at the press.
    if (HasDeskList() && event->button() == Qt::LeftButton && OnHoveredSeat(event->position().toPoint()))
        FrameSeat(false);
    CDeskGridView::mouseReleaseEvent(event);
}
