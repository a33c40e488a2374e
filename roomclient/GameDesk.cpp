/*
 * Draws one desk of a ground and answers hit tests on its chairs. Load reads the desk and chair
 * pictures. Each desk points at those pictures and keeps its own number, seat count, seat entries
 * and state. Layout derives every rectangle from the cell, and MoveTo shifts them all together.
 * The draw methods paint either the whole cell or just one seat, its name or the desk picture, so
 * the view can redraw small areas.
 */
#include "roomclient/GameDesk.h"

#include "platform/Resources.h"
#include "platform/Text.h"
#include "res/ResourceIds.h"

#include <QPainter>


namespace {

// Chairs are kChair pixels square; this size fixes the seat rectangles and the hit areas.
constexpr int kChair = 30;
const QColor kNameColour(200, 250, 200);
const QColor kLabelColour(220, 220, 220);

} // namespace

CDeskBitmaps CDeskBitmaps::Load()
{
    // Seat chair pictures are indexed by seat number minus one, three of them for up to three
    // seats.
    return {platform::Bitmap(res::IDB_DESK_IDLE),
            platform::Bitmap(res::IDB_DESK_PLAYING),
            platform::Bitmap(res::IDB_CHAIR_EMPTY),
            {platform::Bitmap(res::IDB_CHAIR_SEAT1), platform::Bitmap(res::IDB_CHAIR_SEAT2),
             platform::Bitmap(res::IDB_CHAIR_SEAT3)}};
}

CGameDesk::CGameDesk(const CDeskBitmaps* bitmaps, QColor background)
    : bitmaps_(bitmaps), background_(background)
{
}

const QFont& CGameDesk::Font()
{
    // Built on first use and shared by every desk.
    static const QFont font = [] {
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(kFontHeight);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

void CGameDesk::Layout(int number, int seats, const QRect& cell)
{
    number_ = number;
    seats_ = seats;
    cell_ = cell;
    const int deskWidth = 50;
    const int deskHeight = 30;
    // The desk picture is centred in the cell. Example: a 120 x 120 cell at (0,0) puts the 50 x 30
    // picture at (35,45).
    picture_ = QRect(cell.left() + (cell.width() - deskWidth) / 2,
                     cell.top() + (cell.height() - deskHeight) / 2, deskWidth, deskHeight);
    // Chairs sit a fifth of the side gap in from the cell edges. With the example gap of 35, seat
    // 1 starts at x 7 and seat 2 at 120 - 7 - 30 = 83.
    const int gap = picture_.left() - cell.left();
    const int cellRight = cell.left() + cell.width();
    seatRects_[0] = QRect(cell.left() + gap / 5, picture_.top(), kChair, kChair);
    seatRects_[1] = QRect(cellRight - gap / 5 - kChair, picture_.top(), kChair, kChair);
    // A third seat (three-seat desks only) sits under the desk, centred on it.
    seatRects_[2] = QRect(picture_.left() + (deskWidth - kChair) / 2, picture_.top() + deskHeight,
                          kChair, kChair);
    // The number label takes the bottom 20 pixels of the cell, across its full width.
    label_ = QRect(cell.left(), cell.top() + cell.height() - 20, cell.width(), 20);
}

void CGameDesk::MoveTo(const QRect& cell)
{
    // Only the offset between the old and new top-left is applied, so every rectangle keeps its
    // place within the cell.
    const QPoint shift = cell.topLeft() - cell_.topLeft();
    cell_.translate(shift);
    picture_.translate(shift);
    for (QRect& seat : seatRects_)
        seat.translate(shift);
    label_.translate(shift);
}

QRect CGameDesk::SeatRect(int seat) const
{
    return ValidSeat(seat) ? seatRects_[seat - 1] : QRect();
}

QString CGameDesk::LabelText() const
{
    return QStringLiteral("- %1 -").arg(number_);
}

int CGameDesk::SeatAt(const QPoint& point) const
{
    // Only the desk's own seats are tested, so the third rectangle is never hit on a two-seat
    // desk.
    for (int seat = 1; seat <= seats_; ++seat)
        if (seatRects_[seat - 1].contains(point))
            return seat;
    return 0;
}

void CGameDesk::SetSeatEntry(int seat, const net::SeatEntry& entry)
{
    // Entries are kept for up to kMaxSeats seats whatever this desk's seat count; other seat
    // numbers are ignored.
    if (seat >= 1 && seat <= kMaxSeats)
        entries_[seat - 1] = entry;
}

bool CGameDesk::IsOccupied(int seat) const
{
    return ValidSeat(seat) && entries_[seat - 1].occupied != 0;
}

void CGameDesk::SetOccupied(int seat, bool occupied)
{
    if (ValidSeat(seat))
        entries_[seat - 1].occupied = occupied ? 1 : 0;
}

QString CGameDesk::SeatName(int seat) const
{
    if (!ValidSeat(seat))
        return {};
    return platform::FromGbk(QByteArray::fromStdString(entries_[seat - 1].player.name.Str()));
}

QRect CGameDesk::NameRect(int seat) const
{
    if (!ValidSeat(seat))
        return {};
    // Width is estimated at half the font height per byte, so with font height h a 6-byte name is
    // 3h wide.
    const int bytes = static_cast<int>(entries_[seat - 1].player.name.Str().size());
    const int width = bytes * kFontHeight / 2;
    const QRect& chair = seatRects_[seat - 1];
    const int height = 2 + kFontHeight;
    // Seat 1's name starts at the cell's left edge and seat 2's ends at its right edge, both two
    // font heights above the chair top.
    switch (seat) {
    case 1:
        return QRect(cell_.left(), chair.top() - 2 * kFontHeight, width, height);
    case 2:
        return QRect(cell_.left() + cell_.width() - width, chair.top() - 2 * kFontHeight, width, height);
    default:
        // Under the desk there is no room above the chair: the name goes to its right.
        return QRect(chair.right() + 3, chair.top() + (kChair - height) / 2, width, height);
    }
}

const QPixmap& CGameDesk::Chair(int seat) const
{
    return IsOccupied(seat) ? bitmaps_->seatChair[seat - 1] : bitmaps_->emptyChair;
}

void CGameDesk::Draw(QPainter& painter) const
{
    DrawPicture(painter);
    for (int seat = 1; seat <= seats_; ++seat)
        painter.drawPixmap(seatRects_[seat - 1].topLeft(), Chair(seat));
    // Names come after every chair, so where a name overlaps a chair the name is on top.
    for (int seat = 1; seat <= seats_; ++seat)
        if (IsOccupied(seat))
            DrawName(painter, seat);
    painter.setFont(Font());
    painter.setPen(kLabelColour);
    painter.drawText(label_, Qt::AlignCenter, LabelText());
}

void CGameDesk::DrawPicture(QPainter& painter) const
{
    // Any nonzero state shows the playing picture.
    painter.drawPixmap(picture_.topLeft(), state_ != 0 ? bitmaps_->playingDesk : bitmaps_->idleDesk);
}

void CGameDesk::DrawSeat(QPainter& painter, int seat) const
{
    if (!ValidSeat(seat))
        return;
    painter.drawPixmap(seatRects_[seat - 1].topLeft(), Chair(seat));
    if (IsOccupied(seat))
        DrawName(painter, seat);
    else
        painter.fillRect(NameRect(seat), background_);
}

void CGameDesk::DrawSeatFrame(QPainter& painter, int seat, bool pressed) const
{
    // Occupied seats get no frame, so hovering one shows nothing.
    if (!ValidSeat(seat) || IsOccupied(seat))
        return;
    DrawFrame(painter, seatRects_[seat - 1], pressed);
}

void CGameDesk::DrawFrame(QPainter& painter, const QRect& r, bool pressed)
{
    // Raised look: light top and left edges, dark bottom and right; pressed swaps the colours so
    // the chair looks sunken.
    const QColor light = pressed ? Qt::black : Qt::white;
    const QColor dark = pressed ? Qt::white : Qt::black;
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void CGameDesk::DrawName(QPainter& painter, int seat) const
{
    const QRect area = NameRect(seat);
    painter.setFont(Font());
    painter.setPen(kNameColour);
    // A face wider than 6 pixels a byte makes a name longer than its area. It grows into
    // the cell, away from the cell's edge (the right-hand name still ends at it), and is
    // cut at the cell: past it lie a neighbour's cell or a ladder's queue column, and a
    // redraw erases no more than the cell. Below, the descenders keep some room, short of
    // the chairs.
    const bool rightHand = seat == 2;
    const int bottom = area.bottom() + kFontHeight / 2;
    // For seat 2 the box runs from the cell's left edge to the name area's right, so right
    // alignment keeps the end of the name fixed while a longer name grows leftward.
    const QRect text = rightHand ? QRect(QPoint(cell_.left(), area.top()), QPoint(area.right(), bottom))
                                 : QRect(area.topLeft(), QPoint(cell_.right(), bottom));
    painter.drawText(text, (rightHand ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, SeatName(seat));
}
