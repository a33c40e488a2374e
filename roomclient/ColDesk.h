#pragma once
// An entry desk of a challenge room: a desk picture (idle or busy) and its number in a
// 180 x 150 cell, no chairs; clicking it joins the ladder behind it.
#include "roomclient/GameDesk.h"

class CColDesk : public CGameDesk {
public:
    static constexpr int kCellWidth = 180;
    static constexpr int kCellHeight = 150;
    enum class Look { Normal, Hovered, Pressed };

    using CGameDesk::CGameDesk;

    void Layout(int number, const QRect& cell) { CGameDesk::Layout(number, 0, cell); }
    // Any non-zero state is busy.
    void SetBusy(uint8_t state) { SetState(state != 0 ? 1 : 0); }
    // The desk picture with the hover or pressed frame, or plain again.
    void DrawLook(QPainter& painter, Look look) const;
};
