#pragma once
// The ground view of a common room: the 100 desks with their chairs and players, kept
// current from the room's desk messages, with the seat under the mouse highlighted.
#include "roomclient/CommonDesk.h"
#include "roomclient/CommonDeskClient.h"
#include "roomclient/DeskGridView.h"

#include <memory>
#include <vector>

class CCommonDeskGroundClient : public CDeskGridView {
    Q_OBJECT
public:
    CCommonDeskGroundClient();
    ~CCommonDeskGroundClient() override;

    bool CreateClient(const QRect& rect, CGameDeskGround* parent, int controlId, uint8_t groundMode,
                      uint8_t gameType, QColor colour) override;
    void OnRcvMsg(std::span<const uint8_t> record) override;

    // For the desk client: the own points, passed up.
    void SetMyPoints(int32_t points);

    int SeatsPerDesk() const { return seats_; }
    // Desk 1 to 100; null before the desks exist.
    const CCommonDesk* Desk(int number) const;
    int HoveredDesk() const { return hoveredDesk_; }
    // Made at the first seat click; null before.
    CCommonDeskClient* DeskClient() const { return deskClient_.get(); }
    int HoveredSeat() const { return hoveredSeat_; }

protected:
    void MakeDesks(const CDeskGrid& grid) override;
    int DeskCount() const override { return static_cast<int>(desks_.size()); }
    CGameDesk& DeskAt(int number) override { return desks_[number - 1]; }
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnDeskList(std::span<const uint8_t> record);
    void OnSeatTaken(std::span<const uint8_t> record);
    void OnSeatFreed(std::span<const uint8_t> record);
    void OnDeskState(std::span<const uint8_t> record, uint8_t state);
    CCommonDesk* DeskOrNull(int number);
    void RedrawSeat(int desk, int seat);
    bool OnHoveredSeat(const QPoint& at) const;
    void FrameSeat(bool pressed);
    void ClearHover();
    void UpdateCursor();

    int seats_ = 2;
    int hoveredDesk_ = 0;
    int hoveredSeat_ = 0;
    std::vector<CCommonDesk> desks_;
    std::unique_ptr<CCommonDeskClient> deskClient_;
};
