#pragma once
// The ladder window of the challenge panel: the whole ladder of one entry desk drawn
// into a canvas (desks level by level, upper levels narrower and centred, the waiting
// queues in a column on the right), of which the window shows a part that scroll bars
// and dragging move.
#include "net/LadderState.h"
#include "roomclient/ColSmallDesk.h"
#include "roomclient/GameDesk.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QScrollBar;

class CColGameDeskGround : public QWidget {
    Q_OBJECT
public:
    static const QColor kBackground;
    static constexpr int kBarWidth = 15;
    static constexpr int kLevelHeight = 160;
    static constexpr int kDeskPitch = 160;
    static constexpr int kQueueColumn = 160;
    static constexpr int kQueuePlaceHeight = 20;
    static constexpr uint32_t kQueuePause = 100;

    // A visible child of `parent` at `rect` for a ladder of `ladderKind`.
    CColGameDeskGround(QWidget* parent, const QRect& rect, int controlId, uint8_t ladderKind);

    // Level and desk of ladder desk `g` on a ladder of `levels` levels; a desk number
    // beyond the ladder shows a message box and leaves the outputs as they were.
    static bool GetDeskPos(int levels, int g, int& level, int& desk);

    void Load(const net::LadderState& state);
    // A ladder message (41 to 59): the desk message record, id at 0 and data from 8.
    void OnLadderMsg(std::span<const uint8_t> record);
    void Reset();

    int Levels() const { return ladder_.levels; }
    QSize CanvasSize() const { return {canvasWidth_, canvasHeight_}; }
    const QImage& Canvas() const { return canvas_; }
    QPoint Offset() const { return offset_; }
    const CColSmallDesk& Desk(int g) const { return desks_.at(static_cast<size_t>(g - 1)); }
    QRect QueueRect(int q) const { return queueRects_.at(static_cast<size_t>(q - 1)); }
    const net::LadderState& State() const { return ladder_; }
    QScrollBar* VerticalBar() const { return vBar_; }
    QScrollBar* HorizontalBar() const { return hBar_; }
    bool IsDragging() const { return dragging_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawDesk(const CColSmallDesk& desk);
    void DrawAllDesks();
    // The queue column cleared, a pause, then the names of the waiting players.
    void DrawQueueColumn();
    void DrawQueuePlace(int q);
    void PlaceBars();

    CDeskBitmaps bitmaps_;
    net::LadderState ladder_;
    int canvasWidth_;
    int canvasHeight_;
    QImage canvas_;
    std::vector<CColSmallDesk> desks_;
    std::vector<QRect> queueRects_;
    QScrollBar* vBar_;
    QScrollBar* hBar_;
    QPoint offset_;
    bool dragging_ = false;
    QPoint anchor_;
};
