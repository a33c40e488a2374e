/*
 * Places a dialog centred on its owner window, or on the screen when there is none, then clamps it
 * so its frame stays within the screen's available area.
 */
#include "platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void CentreOn(QWidget& dialog, const QWidget* over)
{
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    // When no screen is found, an 800×600 area at the origin stands in as the bounds.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QPoint centre = over ? over->frameGeometry().center() : area.center();
    const QSize size = dialog.frameGeometry().size();
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    // std::max keeps the clamp range valid when the dialog is wider than the area, so the dialog
    // is then pinned to the area's left edge; the next line does the same for height.
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    dialog.move(topLeft);
}

} // namespace platform
