#pragma once
// What the game dialogs of one family share as data: their text labels and how they
// look, the text colour of their plain statics, and the periods of their timers.
#include "net/Games.h"

#include <QColor>

#include <cstdint>
#include <span>

namespace games {

struct LabelStyle {
    int id;
    QColor colour;
    const char* face;  // UTF-8
    uint8_t height;
    int align;  // CMyStatic alignment; -1 keeps the label's default
};

// The labels a family's dialogs take over as CMyStatic, with their looks.
std::span<const LabelStyle> LabelStyles(net::GameFamily family);
// Text colour of plain statics and of the read-only system message box.
QColor StaticTextColour(net::GameFamily family);
// Background of plain statics and of the system message box.
inline const QColor kStaticBackground{124, 144, 177};

// Timer 1 (pause or reveal after a turn result) and timer 2 (bout-over step).
uint32_t TurnTimerPeriod(net::GameFamily family);
uint32_t BoutTimerPeriod(net::GameFamily family);

} // namespace games
