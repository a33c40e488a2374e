/*
 * Lays out a view's desks in a grid as wide as the view and keeps an off-screen image of the whole
 * grid. DrawNow draws desk changes straight into that image and then shows them. A paint only
 * copies the image to the screen, after first rendering any stale part. Each time the image is
 * remade on a size change, all of it becomes stale. The stale region shrinks as areas are
 * rendered, so each area is rendered from the desks once per image.
 */
#include "roomclient/DeskGridView.h"

#include "roomclient/GameDeskGround.h"

#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "res/ResourceIds.h"

#include <QPaintEvent>
#include <QPainter>

CDeskGridView::CDeskGridView(int cellWidth, int cellHeight) : cellWidth_(cellWidth), cellHeight_(cellHeight) {}

const net::PlayerRecord& CDeskGridView::MyInfo() const
{
    return ground_->MyInfo();
}

bool CDeskGridView::CreateClient(const QRect& rect, CGameDeskGround* parent, int controlId, uint8_t groundMode,
                                 uint8_t gameType, QColor colour)
{
    ground_ = parent;
    gameType_ = gameType;
    hoverCursor_ = QCursor(platform::Icon(res::IDI_SEAT_HOVER).pixmap(32, 32));
    background_ = colour;
    bitmaps_ = CDeskBitmaps::Load();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    grid_ = CDeskGrid::FromWidth(rect.width(), cellWidth_, cellHeight_);
    // The client is as tall as the grid, or keeps the given height when the width fits no cell.
    lastClient_ = QRect(0, 0, rect.width(), grid_ ? grid_->Height() : rect.height());
    ResizeSurface();
    CGameDeskGroundClient::CreateClient(QRect(rect.topLeft(), lastClient_.size()), parent, controlId,
                                        groundMode, gameType, colour);
    // With no grid the view is still created and true returned, but no desks exist until a later
    // paint finds a grid.
    if (!grid_) {
        platform::MessageBox(QStringLiteral("场地太小，放不开游戏桌"));
        return true;
    }
    CreateDesks();
    return true;
}

void CDeskGridView::CreateDesks()
{
    // Also runs on every paint, so desks appear once a resize has produced a grid; desks that
    // already exist are never remade.
    if (DeskCount() == 0 && grid_)
        MakeDesks(*grid_);
}

void CDeskGridView::SetViewRect(int left, int top, int right, int bottom)
{
    viewRect_ = QRect(left, top, right - left, bottom - top);
}

void CDeskGridView::SetPlaying(uint8_t flag)
{
    if (ground_)
        ground_->SetPlaying(flag);
}

void CDeskGridView::SendTransMsg(const uint8_t* data, uint16_t size)
{
    if (ground_)
        ground_->SendTransMsg(data, size);
}

void CDeskGridView::MoveClient(const QRect& rect)
{
    setGeometry(rect);
    OnSize(rect.width());
}

void CDeskGridView::resizeEvent(QResizeEvent* event)
{
    OnSize(width());
    CGameDeskGroundClient::resizeEvent(event);
}

void CDeskGridView::OnSize(int width)
{
    // A width that holds no cell keeps the previous layout.
    if (auto grid = CDeskGrid::FromWidth(width, cellWidth_, cellHeight_))
        grid_ = grid;
    // The view is as tall as its rows; the ground then places it for its scroll position.
    const QRect client(0, 0, width, grid_ ? grid_->Height() : height());
    if (geometry() != client)
        setGeometry(client);
    // An unchanged client skips moving the desks and remaking the surface, which would throw away
    // everything drawn so far.
    if (client == lastClient_)
        return;
    lastClient_ = client;
    if (grid_)
        for (int n = 1; n <= DeskCount(); ++n)
            DeskAt(n).MoveTo(grid_->Cell(n));
    ResizeSurface();
}

void CDeskGridView::ResizeSurface()
{
    // A new surface starts undrawn: all of it is stale until rendered.
    surface_ = QImage(lastClient_.size(), QImage::Format_RGB32);
    stale_ = QRegion(lastClient_);
    update();
}

void CDeskGridView::DrawNow(const QRect& area, const std::function<void(QPainter&)>& draw)
{
    // Before CreateClient has made a surface, nothing is drawn.
    if (surface_.isNull())
        return;
    {
        QPainter painter(&surface_);
        // What is drawn now must not be painted over later by a first rendering.
        RenderStale(painter, QRegion(area));
        draw(painter);
    }
    update(area);
}

void CDeskGridView::RenderStale(QPainter& painter, const QRegion& area)
{
    const QRegion todo = stale_ & area;
    if (todo.isEmpty())
        return;
    for (const QRect& clip : todo)
        RenderClip(painter, clip);
    painter.setClipping(false);
    stale_ -= todo;
}

void CDeskGridView::RenderClip(QPainter& painter, const QRect& clip)
{
    painter.setClipRect(clip);
    painter.fillRect(clip, background_);
    for (int n = 1; n <= DeskCount(); ++n) {
        const QRect& cell = DeskAt(n).Cell();
        // Desks are picked by vertical overlap only; the clip already limits the drawing to the
        // stale rectangle.
        if (clip.bottom() >= cell.top() && cell.bottom() >= clip.top())
            DeskAt(n).Draw(painter);
    }
}

void CDeskGridView::paintEvent(QPaintEvent* event)
{
    CreateDesks();
    {
        QPainter painter(&surface_);
        RenderStale(painter, event->region());
    }
    QPainter painter(this);
    // Each rectangle of the damaged region is copied from the surface at the same coordinates.
    for (const QRect& area : event->region())
        painter.drawImage(area, surface_, area);
}
