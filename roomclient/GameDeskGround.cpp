/*
 * Hosts the room's ground view under a vertical scroll bar and scrolls it by moving the view up in
 * steps of kStep pixels. Create builds the bar first, then picks the view by ground mode, and only
 * after the view exists does the bar get a range computed from the view's height. Bar value
 * changes drive PlaceView, which tells the view its visible rectangle and shifts it up; resizes
 * and wheel turns recompute or clamp the position and place the view themselves. Desk messages go
 * straight to the view, and without one they are dropped.
 */
#include "roomclient/GameDeskGround.h"

#include "roomclient/ColDeskGroundClient.h"
#include "roomclient/CommonDeskGroundClient.h"

#include "net/PlayerRecord.h"
#include "platform/MessageBoxes.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kLineSteps = 20;
constexpr int kPageSteps = 40;
constexpr int kViewId = 200;
constexpr int kScrollBarId = 100;

} // namespace

// Deleting the children here also takes them out of the ground's child list, so QWidget's own
// cleanup does not delete them a second time.
CGameDeskGround::~CGameDeskGround()
{
    delete m_pClient;
    delete m_scrollBar;
}

void CGameDeskGround::Create(const QRect& rect, QWidget* parent, int controlId, uint8_t groundMode,
                             uint8_t gameType, QColor colour)
{
    setParent(parent);
    setObjectName(QString::number(controlId));
    setGeometry(rect);
    groundMode_ = groundMode;
    // The view covers the ground; without one (modes without a view) the colour shows.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    show();

    const int w = rect.width();
    const int h = rect.height();
    lastClient_ = QRect(0, 0, w, h);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QString::number(kScrollBarId));
    m_scrollBar->setGeometry(w - kScrollBarWidth, 0, kScrollBarWidth, h);
    m_scrollBar->setSingleStep(kLineSteps);
    m_scrollBar->setPageStep(kPageSteps);
    // Nothing to scroll until a view exists; viewless and unknown modes keep this empty range.
    m_scrollBar->setRange(0, 0);
    m_scrollBar->show();
    // From here on every change of the bar's value moves the view.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CGameDeskGround::PlaceView);

    switch (groundMode) {
    case kCommonMode:
        m_pClient = new CCommonDeskGroundClient;
        break;
    case kChallengeMode:
        m_pClient = new CColDeskGroundClient;
        break;
    case kViewlessMode:
        // A known mode without a view: the ground stays empty, without a word.
        return;
    default:
        platform::MessageBox(QStringLiteral("[CGameDeskGround::OnCreate]未知游戏模式类型"));
        return;
    }
    // The view is told its visible rectangle both before it lays out its desks and again after.
    m_pClient->SetViewRect(0, 0, w, h);
    m_pClient->CreateClient(QRect(0, 0, w - kScrollBarWidth, h), this, kViewId, groundMode, gameType,
                            colour);
    m_pClient->SetViewRect(0, 0, w, h);
    // For example a view 1000 high in a ground 400 high gives (1000 - 400) / 10 = 60 steps.
    m_scrollBar->setRange(0, RangeMax());
    m_scrollBar->setValue(0);
}

int CGameDeskGround::RangeMax() const
{
    if (!m_pClient)
        return 0;
    // A view shorter than the ground gives a negative difference, clamped to 0.
    return std::max(0, (m_pClient->height() - lastClient_.height()) / kStep);
}

void CGameDeskGround::PlaceView(int pos)
{
    if (!m_pClient)
        return;
    // Position 5 gives top 50: the view learns it shows rows 50 to 50 + height and is moved to y =
    // -50.
    const int top = kStep * pos;
    m_pClient->SetViewRect(0, top, lastClient_.width(), top + lastClient_.height());
    m_pClient->move(0, -top);
}

void CGameDeskGround::OnGemeDeskMsg(std::span<const uint8_t> record)
{
    if (!m_pClient) {
        // A known mode's ground without a view lets its desk messages pass quietly: one
        // box for every desk that changes would bury the room.
        if (groundMode_ != kChallengeMode && groundMode_ != kViewlessMode)
            platform::MessageBox(QStringLiteral("[CGameDeskGround::OnGemeDeskMsg]m_pClient isn't exist "));
        return;
    }
    m_pClient->OnRcvMsg(record);
}

const net::PlayerRecord& CGameDeskGround::MyInfo() const
{
    // A ground alone (no room around it) has the empty record.
    static const net::PlayerRecord nobody;
    // Until ReadMyInfoFrom has been called this is the one default-constructed record.
    return myInfo_ ? *myInfo_ : nobody;
}

void CGameDeskGround::resizeEvent(QResizeEvent* event)
{
    OnSize(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

void CGameDeskGround::OnSize(const QRect& client)
{
    // Resizes that arrive before Create has built the scroll bar, or that repeat the last size,
    // change nothing.
    if (client == lastClient_ || !m_scrollBar)
        return;
    lastClient_ = client;
    const int w = client.width();
    const int h = client.height();
    m_scrollBar->setGeometry(w - kScrollBarWidth, 0, kScrollBarWidth, h);
    if (!m_pClient)
        return;
    m_pClient->SetViewRect(0, 0, w, h);
    m_pClient->MoveClient(QRect(0, 0, w - kScrollBarWidth, h));
    const int oldMax = m_scrollBar->maximum();
    const int oldPos = m_scrollBar->value();
    const int newMax = RangeMax();
    // The thumb keeps its fraction of the range; a range that had nothing to scroll starts at the top.
    const int newPos = oldMax > 0 ? newMax * oldPos / oldMax : 0;
    // Blocking the bar's signals stops setRange's clamping from placing the view at an in-between
    // value; the view is placed once at the end instead.
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, newMax);
    m_scrollBar->setValue(newPos);
    PlaceView(m_scrollBar->value());
}

void CGameDeskGround::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A standard notch of 120 moves 12 steps; a turn towards the user has a negative delta and
    // raises the value.
    m_scrollBar->setValue(std::clamp(m_scrollBar->value() - delta / kStep, 0, m_scrollBar->maximum()));
    // Placed here as well, so the view is positioned even when clamping left the value unchanged
    // and no signal fired.
    PlaceView(m_scrollBar->value());
    event->accept();
}
