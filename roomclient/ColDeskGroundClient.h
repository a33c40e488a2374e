#pragma once
// The ground view of a challenge room: the 100 entry desks, idle or busy as the room's
// desk messages say, with the desk under the mouse raised.
#include "roomclient/ColDesk.h"
#include "roomclient/ColDeskClient.h"
#include "roomclient/DeskGridView.h"

#include <memory>
#include <vector>

class CColDeskGroundClient : public CDeskGridView {
    Q_OBJECT
public:
    CColDeskGroundClient();
    ~CColDeskGroundClient() override;

    void OnRcvMsg(std::span<const uint8_t> record) override;

    // For the desk client: the end of a climb, passed up.
    void ChallengeLeft();

    // Desk 1 to 100; null before the desks exist.
    const CColDesk* Desk(int number) const;
    int HoveredDesk() const { return hoveredDesk_; }
    // Made at the first click on an entry desk; null before.
    CColDeskClient* DeskClient() const { return deskClient_.get(); }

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
    void OnDeskState(std::span<const uint8_t> record, uint8_t state);
    void DrawLook(int number, CColDesk::Look look);
    void Hover(int number);

    int hoveredDesk_ = 0;
    std::vector<CColDesk> desks_;
    std::unique_ptr<CColDeskClient> deskClient_;
};
