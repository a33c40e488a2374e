#pragma once
// What the two ground views share: the 100 desks laid out in a grid as wide as the
// view, drawn into the view's surface as their data change; a paint only copies the
// surface, rendering first whatever part of it is not drawn yet. A view adds its kind
// of desk, its room messages and its mouse.
#include "roomclient/DeskGrid.h"
#include "roomclient/GameDesk.h"
#include "roomclient/GameDeskGroundClient.h"
#include "roomclient/SmallDeskClient.h"

#include "net/PlayerRecord.h"

#include <QCursor>
#include <QImage>
#include <QRegion>

#include <functional>
#include <optional>

class CDeskGridView : public CGameDeskGroundClient {
    Q_OBJECT
public:
    CDeskGridView(int cellWidth, int cellHeight);

    bool CreateClient(const QRect& rect, CGameDeskGround* parent, int controlId, uint8_t groundMode,
                      uint8_t gameType, QColor colour) override;
    void SetViewRect(int left, int top, int right, int bottom) override;
    void SendTransMsg(const uint8_t* data, uint16_t size) override;
    void MoveClient(const QRect& rect) override;

    const std::optional<CDeskGrid>& Grid() const { return grid_; }
    const QRect& ViewRect() const { return viewRect_; }
    bool HasDeskList() const { return deskListReceived_; }
    // Game dialogs for the view's desk client (the program's when never set).
    void SetDialogMaker(CSmallDeskClient::DialogMaker maker) { dialogMaker_ = std::move(maker); }
    // The room's own player record, read through the ground (once created); never copied.
    const net::PlayerRecord& MyInfo() const;
    // For the desk client: the room's playing flag, passed up to the ground.
    void SetPlaying(uint8_t flag);

protected:
    // The view's desks, made once when the grid first exists; desk n is DeskAt(n).
    virtual void MakeDesks(const CDeskGrid& grid) = 0;
    virtual int DeskCount() const = 0;
    virtual CGameDesk& DeskAt(int number) = 0;

    // Draws on the surface now and shows the drawn area.
    void DrawNow(const QRect& area, const std::function<void(QPainter&)>& draw);
    void DeskListReceived() { deskListReceived_ = true; }
    CGameDeskGround* Ground() const { return ground_; }
    const CSmallDeskClient::DialogMaker& DialogMaker() const { return dialogMaker_; }
    uint8_t GameType() const { return gameType_; }
    // The cursor over a seat or desk that can be clicked.
    const QCursor& HoverCursor() const { return hoverCursor_; }
    const CDeskBitmaps& Bitmaps() const { return bitmaps_; }
    QColor Background() const { return background_; }

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSize(int width);
    void CreateDesks();
    void ResizeSurface();
    // Renders the parts of `area` that were not drawn since the surface was made.
    void RenderStale(QPainter& painter, const QRegion& area);
    void RenderClip(QPainter& painter, const QRect& clip);

    int cellWidth_;
    int cellHeight_;
    CGameDeskGround* ground_ = nullptr;
    uint8_t gameType_ = 0;
    QCursor hoverCursor_;
    QColor background_;
    CDeskBitmaps bitmaps_;
    std::optional<CDeskGrid> grid_;
    QRect viewRect_;
    QRect lastClient_;
    bool deskListReceived_ = false;
    CSmallDeskClient::DialogMaker dialogMaker_;
    QImage surface_;
    QRegion stale_;
};
