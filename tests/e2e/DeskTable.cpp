#include "DeskTable.h"

#include "net/RoomEntry.h"
#include "platform/testing/ManualClock.h"
#include "roomclient/GameStartDlg.h"
#include "roomclient/RoomSession.h"

#include <QApplication>

#include <functional>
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
    game_ = *net::FindGame(gameType);
    QStringList all;
    for (const char* n : names)
        all << QString::fromUtf8(n);
    server_ = std::make_unique<RoomServerRun>(all, options);
    if (!server_->Started())
        return server_->Failure();
    top_.resize(1300, 520);
    top_.show();
    int x = 0;
    for (const char* n : names) {
        auto p = std::make_unique<DeskPlayer>();
        p->lobby = std::make_unique<LobbySession>(server_->LobbyPort(), n);
        if (!p->lobby->LoggedIn())
            return p->lobby->Failure();
        std::optional<net::RoomEntry> entry;
        for (const net::HallEntry& hall : p->lobby->Halls().halls)
            if (hall.hall.groundMode == static_cast<uint8_t>(net::GroundMode::Common) &&
                hall.hall.gameType == game_.gameType && !hall.rooms.empty() && !entry)
                entry = net::RoomEntry::From(hall.hall, hall.rooms.front());
        if (!entry)
            return QStringLiteral("no common room of the game");
        p->room = new CHallClient(&p->owner);
        p->room->SetRoomEntry(*entry);
        p->room->Create(&top_, QRect(x, 0, 640, 510), 122);
        p->room->SetMyInfo(p->lobby->Me());
        p->before = p->lobby->Me().points;
        x += 650;
        players_.push_back(std::move(p));
    }
    // Login, player list and desk list, each on the room's timer after the answer before it.
    const std::vector<std::pair<const char*, std::function<bool(const DeskPlayer&)>>> answers{
        {"room login", [](const DeskPlayer& p) { return p.room->Session()->IsLoggedIn(); }},
        {"player list", [](const DeskPlayer& p) { return !p.room->Session()->Players().empty(); }},
        {"desk list", [](const DeskPlayer& p) { return p.View()->HasDeskList(); }}};
    for (const auto& [what, answered] : answers) {
        clock_.Advance(CRoomSession::kTimerPeriod);
        for (auto& p : players_)
            if (!Until([&] { return answered(*p); }))
                return QStringLiteral("no %1").arg(QString::fromLatin1(what));
    }
    return {};
}

QString DeskTable::Start(const std::vector<DeskPlayer*>& seated)
{
    if (!Until([] { return StartNoticeShown(); }))
        return QStringLiteral("no start notice");
    clock_.Advance(5000);
    if (StartNoticeShown())
        return QStringLiteral("the start notice stays after its seconds");
    for (DeskPlayer* p : seated)
        if (!Until([&] { return p->Says(QStringLiteral("游戏正式开始！")); }))
            return QStringLiteral("no first bout: ") + p->System();
    return {};
}
