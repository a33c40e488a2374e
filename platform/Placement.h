#pragma once
// Where a small dialog without a place of its own appears: centred on the window it
// belongs to, or on the screen when there is none, and always inside the screen.
class QWidget;

namespace platform {

void CentreOn(QWidget& dialog, const QWidget* over);

} // namespace platform
