/*
 * Builds the shared table: Open starts the server for the names and options, logs each name into
 * the lobby, opens a room window for the first common room of the game inside one shown top
 * window, and keeps the lobby's points as `before`. The rooms are entered together on the manual
 * clock only after every window exists. Any failure comes back at once as text. Start comes after
 * seating: it waits for a visible start dialog, advances the clock 5000 ms, requires that dialog
 * gone, then waits for each seated player's start message.
 */
#include "DeskTable.h"

#include "RoomWindows.h"

#include "net/RoomEntry.h"
#include "platform/testing/ManualClock.h"
#include "roomclient/GameStartDlg.h"

#include <QApplication>

#include <optional>

namespace {

bool StartNoticeShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CGameStartDlg*>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

QString DeskTable::Open(uint8_t gameType, const QStringList& options, std::initializer_list<const char*> names)
{
    // The game type must be one FindGame knows, since its result is dereferenced.
    game_ = *net::FindGame(gameType);
    QStringList all;
    for (const char* n : names)
        all << QString::fromUtf8(n);
    server_ = std::make_unique<RoomServerRun>(all, options);
    if (!server_->Started())
        return server_->Failure();
    top_.resize(1300, 520);
    top_.show();
    for (const char* n : names) {
        auto p = std::make_unique<DeskPlayer>();
        p->lobby = std::make_unique<LobbySession>(server_->LobbyPort(), n);
        if (!p->lobby->LoggedIn())
            return p->lobby->Failure();
        const std::optional<net::RoomEntry> entry =
            FirstRoomOf(p->lobby->Halls(), net::GroundMode::Common, game_.gameType);
        if (!entry)
            return QStringLiteral("no common room of the game");
        // The index is taken before the push, so the first window gets 0 and the second 1.
        p->room = OpenRoomWindow(p->owner, *entry, p->lobby->Me(), top_, static_cast<int>(players_.size()));
        p->before = p->lobby->Me().points;
        players_.push_back(std::move(p));
    }
    std::vector<CHallClient*> rooms;
    for (const auto& p : players_)
        rooms.push_back(p->room);
    return EnterRooms(clock_, rooms);
}

QString DeskTable::Start(const std::vector<DeskPlayer*>& seated)
{
    if (!Until([] { return StartNoticeShown(); }))
        return QStringLiteral("no start notice");
    clock_.Advance(5000);
    // A notice still visible after the 5000 ms counts as a failure.
    if (StartNoticeShown())
        return QStringLiteral("the start notice stays after its seconds");
    for (DeskPlayer* p : seated)
        if (!Until([&] { return p->Says(QStringLiteral("游戏正式开始！")); }))
            return QStringLiteral("no first bout: ") + p->System();
    return {};
}
