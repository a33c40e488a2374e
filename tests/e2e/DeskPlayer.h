#pragma once
// One player of the desk games end to end: his lobby session and his room window on
// the real server, what the window tells its owner, and reading and clicking the
// controls of his game dialog.
#include "RoomServerRun.h"

#include "roomclient/CommonDeskClient.h"
#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/HallClient.h"
#include "roomclient/HallClientOwner.h"
#include "roomclient/games/PureGameClientBase.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// Mouse move, press and release at `at` of `widget`.
void Click(QWidget* widget, QPoint at);
// The same at the middle of control `id` of `dialog`; false, and no click, when the
// control is hidden or disabled.
bool ClickControl(const CPureGameClientBase& dialog, int id);

struct DeskPlayer {
    // What a room window tells the main window: its points and its game flag.
    class Owner : public CHallClientOwner {
    public:
        void ShowTip(const QString&) override {}
        void HideTip() override {}
        void SetMyPoints(int32_t p) override { points = p; }
        void SetGameFlag(CHallClient*, bool on) override { playing = on; }
        void CloseRoom(CHallClient*) override { full = true; }
        void ChallengeLeft() override {}

        std::optional<int32_t> points;
        bool playing = false;
        bool full = false;  // the room reported itself full
    };

    Owner owner;
    std::unique_ptr<LobbySession> lobby;
    CHallClient* room = nullptr;  // a child of the test's top window
    int32_t before = 0;

    CCommonDeskGroundClient* View() const;
    CCommonDeskClient* Desk() const { return View()->DeskClient(); }
    CPureGameClientBase* Game() const;
    QString System() const;
    bool Says(const QString& text) const { return System().contains(text); }
    QString Label(int id) const;
    QString DialogPoints() const;
    // The bout's result shows and its points came.
    bool Decided() const;
    QString ListedPoints() const;
    // The points the lobby last pushed for this account (lobby message 27).
    std::optional<int32_t> LobbyPoints() const;
    void Sit(int desk, int seat);
};
