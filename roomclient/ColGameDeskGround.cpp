/*
 * Draws one entry desk's whole ladder into an off-screen canvas and shows the part of it selected
 * by the scroll offset. Desk and queue rectangles are fixed once in the constructor from the level
 * count, and the ladder state is kept in ladder_. Load, OnLadderMsg and Reset change that state,
 * update the desk objects from it and repaint the affected parts of the canvas; paintEvent only
 * copies the canvas. Scroll bars and left-button dragging both set offset_ and keep each other in
 * step.
 */
#include "roomclient/ColGameDeskGround.h"

#include "net/Ladder.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "res/ResourceIds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The canvas is never smaller than this, even for a short ladder; the extra area stays background.
constexpr int kMinCanvasWidth = 1024;
constexpr int kMinCanvasHeight = 768;
constexpr int kLineStep = 20;
constexpr int kPageStep = 40;
const QColor kQueueNameColour(200, 250, 200);

} // namespace

const QColor CColGameDeskGround::kBackground(82, 113, 156);

// The canvas size follows the level count: with 5 levels the ladder needs 5 × 160 + 160 = 960 by 5
// × 160 + 40 = 840 pixels, and the image is made 1024 by 840.
CColGameDeskGround::CColGameDeskGround(QWidget* parent, const QRect& rect, int controlId, uint8_t ladderKind)
    : QWidget(parent),
      bitmaps_(CDeskBitmaps::Load()),
      ladder_(net::LadderState::Empty(net::Ladder::OfKind(ladderKind).Levels())),
      canvasWidth_(ladder_.levels * kDeskPitch + kQueueColumn),
      canvasHeight_(ladder_.levels * kLevelHeight + 40),
      canvas_(std::max(kMinCanvasWidth, canvasWidth_), std::max(kMinCanvasHeight, canvasHeight_),
              QImage::Format_RGB32),
      vBar_(new QScrollBar(Qt::Vertical, this)),
      hBar_(new QScrollBar(Qt::Horizontal, this))
{
    setObjectName(QString::number(controlId));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Every pixel is painted from the canvas (the widget is opaque), so the whole canvas starts as
    // background.
    canvas_.fill(kBackground);
    for (QScrollBar* bar : {vBar_, hBar_}) {
        bar->setSingleStep(kLineStep);
        bar->setPageStep(kPageStep);
    }
    connect(vBar_, &QScrollBar::valueChanged, this, [this](int y) { offset_.setY(y); update(); });
    connect(hBar_, &QScrollBar::valueChanged, this, [this](int x) { offset_.setX(x); update(); });

    const net::Ladder ladder(ladder_.levels);
    // The five places of a level stack upwards in the right-hand column, level 2 lowest.
    for (int q = 1; q <= ladder.QueueCount(); ++q) {
        // Queue place q maps to a level and a row with five places per level: q = 7 gives level 6
        // / 5 + 2 = 3 and row 6 % 5 + 1 = 2, so its top is canvasHeight_ - (2 × 160 + 40 + 2 × 20)
        // = canvasHeight_ - 400.
        const int level = (q - 1) / net::Ladder::kQueuePlaces + 2;
        const int row = (q - 1) % net::Ladder::kQueuePlaces + 1;
        queueRects_.emplace_back(canvasWidth_ - kQueueColumn,
                                 canvasHeight_ - ((level - 1) * kLevelHeight + 40 + row * kQueuePlaceHeight),
                                 kQueueColumn, kQueuePlaceHeight);
    }
    for (int g = 1; g <= ladder.DeskCount(); ++g) {
        int level = 0;
        int desk = 0;
        GetDeskPos(ladder_.levels, g, level, desk);
        // Each level is shifted half a pitch right of the one below and sits one level height
        // higher: level 2, desk 1 starts at x = 0 + 40 + 80 = 120 and y = canvasHeight_ - 320.
        const QRect cell((desk - 1) * kDeskPitch + 40 + (level - 1) * kDeskPitch / 2,
                         canvasHeight_ - level * kLevelHeight, CColSmallDesk::kCellSize, CColSmallDesk::kCellSize);
        // emplace_back returns the new desk, so it is laid out in place as desk g.
        desks_.emplace_back(&bitmaps_, kBackground).Layout(g, CColSmallDesk::kSeats, cell);
    }
    setGeometry(rect);
    PlaceBars();
    DrawAllDesks();
    DrawQueueColumn();
    show();
}

bool CColGameDeskGround::GetDeskPos(int levels, int g, int& level, int& desk)
{
    // PosOf yields nothing for a desk number beyond the ladder, and the outputs are then left
    // untouched.
    const auto pos = net::Ladder(levels).PosOf(g);
    if (!pos) {
        platform::MessageBox(QStringLiteral("[CColGameDeskGround::GetDeskPos],没有这么大的游戏桌号码"));
        return false;
    }
    level = pos->level;
    desk = pos->desk;
    return true;
}

void CColGameDeskGround::Load(const net::LadderState& state)
{
    // Only what fits this ladder is taken; a shorter state leaves the rest empty.
    ladder_ = net::LadderState::Empty(ladder_.levels);
    std::copy_n(state.desks.begin(), std::min(state.desks.size(), ladder_.desks.size()), ladder_.desks.begin());
    std::copy_n(state.queue.begin(), std::min(state.queue.size(), ladder_.queue.size()), ladder_.queue.begin());
    // The desk objects are refreshed from the trimmed state so that what is drawn matches ladder_.
    for (size_t i = 0; i < desks_.size(); ++i)
        desks_[i].SetFromDeskRecord(ladder_.desks[i]);
    DrawAllDesks();
    DrawQueueColumn();
    update();
}

void CColGameDeskGround::OnLadderMsg(std::span<const uint8_t> record)
{
    const net::ByteReader r(record);
    // Apply returns nothing when the message changes nothing drawable, and then there is no
    // repaint.
    const auto change = ladder_.Apply(r.U8(0), r.From(8));
    if (!change)
        return;
    if (change->kind == net::LadderChange::Kind::Queue) {
        DrawQueuePlace(change->number);
    } else {
        // The change's number is 1-based, like the desk numbers.
        CColSmallDesk& desk = desks_[static_cast<size_t>(change->number - 1)];
        desk.SetFromDeskRecord(ladder_.desks[static_cast<size_t>(change->number - 1)]);
        DrawDesk(desk);
    }
    update();
}

void CColGameDeskGround::Reset()
{
    ladder_ = net::LadderState::Empty(ladder_.levels);
    for (size_t i = 0; i < desks_.size(); ++i)
        desks_[i].SetFromDeskRecord(ladder_.desks[i]);
    DrawAllDesks();
    // After a reset the queue is empty, so clearing the column replaces the full redraw without
    // its pause.
    QPainter(&canvas_).fillRect(canvasWidth_ - kQueueColumn, 0, kQueueColumn, canvasHeight_, kBackground);
    update();
}

void CColGameDeskGround::DrawDesk(const CColSmallDesk& desk)
{
    QPainter painter(&canvas_);
    // The cell is cleared first so the previous drawing does not show through the new one.
    painter.fillRect(desk.Cell(), kBackground);
    desk.Draw(painter);
}

void CColGameDeskGround::DrawAllDesks()
{
    for (const CColSmallDesk& desk : desks_)
        DrawDesk(desk);
}

void CColGameDeskGround::DrawQueueColumn()
{
    QPainter(&canvas_).fillRect(canvasWidth_ - kQueueColumn, 0, kQueueColumn, canvasHeight_, kBackground);
    // The platform clock waits kQueuePause before the names are drawn.
    platform::clock().Sleep(kQueuePause);
    for (int q = 1; q <= static_cast<int>(queueRects_.size()); ++q)
        DrawQueuePlace(q);
}

void CColGameDeskGround::DrawQueuePlace(int q)
{
    const QRect& place = queueRects_[static_cast<size_t>(q - 1)];
    QPainter painter(&canvas_);
    painter.fillRect(place, kBackground);
    const net::SeatEntry& entry = ladder_.queue[static_cast<size_t>(q - 1)];
    // An unoccupied place is left as plain background.
    if (entry.queueOccupied == 0)
        return;
    painter.setFont(CGameDesk::Font());
    painter.setPen(kQueueNameColour);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     platform::FromGbk(QByteArray::fromStdString(entry.player.name.Str())));
}

void CColGameDeskGround::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect view(0, 0, width() - kBarWidth, height() - kBarWidth);
    // The view leaves out the scroll bar strips, and the source rectangle has the same size at the
    // scroll offset, so the canvas is copied unscaled.
    painter.drawImage(view, canvas_, QRect(offset_, view.size()));
}

void CColGameDeskGround::resizeEvent(QResizeEvent* event)
{
    PlaceBars();
    QWidget::resizeEvent(event);
}

void CColGameDeskGround::PlaceBars()
{
    const int w = width();
    const int h = height();
    vBar_->setGeometry(w - kBarWidth, 0, kBarWidth, h - kBarWidth);
    hBar_->setGeometry(0, h - kBarWidth, w, kBarWidth);
    // Back to the top-left corner of the canvas with ranges for the new size.
    vBar_->setRange(0, std::max(0, canvasHeight_ - h));
    hBar_->setRange(0, std::max(0, canvasWidth_ - w));
    vBar_->setValue(0);
    hBar_->setValue(0);
    offset_ = QPoint(0, 0);
    update();
}

void CColGameDeskGround::mousePressEvent(QMouseEvent* event)
{
    // A drag starts only when the canvas is larger than the widget in at least one direction.
    if (event->button() == Qt::LeftButton && (canvasWidth_ > width() || canvasHeight_ > height())) {
        dragging_ = true;
        anchor_ = event->position().toPoint();
        setCursor(platform::Cursor(res::IDC_DRAG));
    }
    QWidget::mousePressEvent(event);
}

void CColGameDeskGround::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint at = event->position().toPoint();
    // The offset moves against the mouse: dragging 30 pixels right from offset 100 gives 70,
    // clamped to 0 through canvas size minus widget size; an axis that fits stays at 0.
    const int x = width() < canvasWidth_ ? std::clamp(offset_.x() - (at.x() - anchor_.x()), 0, canvasWidth_ - width()) : 0;
    const int y = height() < canvasHeight_ ? std::clamp(offset_.y() - (at.y() - anchor_.y()), 0, canvasHeight_ - height()) : 0;
    offset_ = QPoint(x, y);
    hBar_->setValue(x);
    vBar_->setValue(y);
    // The anchor follows the mouse, so each move adds only the distance since the last event.
    anchor_ = at;
    update();
}

void CColGameDeskGround::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    unsetCursor();
    QWidget::mouseReleaseEvent(event);
}

void CColGameDeskGround::leaveEvent(QEvent* event)
{
    // Leaving the widget ends a drag even with the button still held.
    dragging_ = false;
    unsetCursor();
    update();
    QWidget::leaveEvent(event);
}
