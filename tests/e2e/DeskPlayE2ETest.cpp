// Games at a common desk of the real server, played by real room windows: seats taken
// by chair clicks, the start notice on the manual clock, cards clicked in the real
// game dialogs, bout results, points, the next bout and a forced exit.
#include "GameFilm.h"
#include "RoomServerRun.h"

#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/GameStartDlg.h"
#include "roomclient/HallClient.h"
#include "roomclient/HallClientOwner.h"
#include "roomclient/games/FamilyTraits.h"
#include "roomclient/games/GameClientDuiKang.h"

#include "controls/MyStatic.h"
#include "controls/SWListCtrl.h"
#include "net/Games.h"
#include "net/RoomEntry.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"
#include "server/DuelTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Dialog = CPureGameClientBase;

// What a room window tells the main window: its points and its game flag.
class RecordingOwner : public CHallClientOwner {
public:
    void ShowTip(const QString&) override {}
    void HideTip() override {}
    void SetMyPoints(int32_t p) override { points = p; }
    void SetGameFlag(CHallClient*, bool on) override { playing = on; }
    void CloseRoom(CHallClient*) override { ADD_FAILURE() << "room reported full"; }
    void ChallengeLeft() override {}

    std::optional<int32_t> points;
    bool playing = false;
};

void Click(QWidget* widget, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// One player's room window on the real server.
struct Player {
    RecordingOwner owner;
    CHallClient* room = nullptr;
    int32_t before = 0;

    CCommonDeskGroundClient* View() const { return qobject_cast<CCommonDeskGroundClient*>(room->DeskGround()->Client()); }
    CCommonDeskClient* Desk() const { return View()->DeskClient(); }
    Dialog* Game() const
    {
        return Desk() && Desk()->SmallDeskClient() ? Desk()->SmallDeskClient()->GameDialog() : nullptr;
    }
    QString System() const
    {
        return Game() ? qobject_cast<QPlainTextEdit*>(Game()->Control(Dialog::IDC_SYSTEM_MSG))->toPlainText() : QString();
    }
    bool Says(const QString& text) const { return System().contains(text); }
    QString Label(int id) const { return Game()->Label(id) ? Game()->Label(id)->Text() : QString(); }
    QString DialogPoints() const { return qobject_cast<QLabel*>(Game()->Control(Dialog::IDC_POINTS))->text(); }
    // The bout's result shows and its points came.
    bool Decided() const { return !Label(Dialog::IDC_CLIENT_RESULT).isEmpty() && owner.points; }
    QString ListedPoints() const { return room->PlayerList()->ItemText(0, 1); }
    void Sit(int desk, int seat) { Click(View(), View()->Desk(desk)->SeatRect(seat).center()); }
    void PlayCard(int k)
    {
        QWidget* card = Game()->Control(CGameClientDuiKang::IDC_MY_CARD + k - 1);
        ASSERT_TRUE(card && card->isEnabled());
        Click(card, card->rect().center());
    }
};

bool StartNoticeShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CGameStartDlg*>(w) && w->isVisible())
            return true;
    return false;
}

// The cards with which the master wins every turn of duel `gameType`.
std::pair<int, int> MasterWins(const net::GameFacts& game)
{
    const server::DuelTable& t = *server::DuelTable::Find(game.gameType);
    for (int m = 1; m <= game.choices; ++m)
        for (int c = 1; c <= game.choices; ++c)
            if (t.outcome[m - 1][c - 1] == 1)
                return {m, c};
    return {};
}

// With MORVANE_GAME_FILM naming a folder, each test films its game dialogs into a GIF there.
QString FilmPath()
{
    const QString folder = qEnvironmentVariable("MORVANE_GAME_FILM");
    if (folder.isEmpty())
        return {};
    const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    return folder + QLatin1Char('/') + QString(test).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".gif");
}

class DeskPlayE2E : public ::testing::Test {
protected:
    void Shoot()
    {
        std::vector<QWidget*> windows;
        for (auto& p : players)
            windows.push_back(p->Game());
        film.Shoot(windows);
    }

    // The server with `options`, and a room window of game `gameType` for each name.
    void Open(uint8_t gameType, const QStringList& options, std::initializer_list<const char*> names)
    {
        game = *net::FindGame(gameType);
        QStringList all;
        for (const char* n : names)
            all << QString::fromUtf8(n);
        server = std::make_unique<RoomServerRun>(all, options);
        ASSERT_TRUE(server->Started()) << server->Failure().toStdString();
        top.resize(1300, 520);
        top.show();
        int x = 0;
        for (const char* n : names) {
            auto lobby = std::make_unique<LobbySession>(server->LobbyPort(), n);
            ASSERT_TRUE(lobby->LoggedIn()) << lobby->Failure().toStdString();
            std::optional<net::RoomEntry> entry;
            for (const net::HallEntry& hall : lobby->Halls().halls)
                if (hall.hall.groundMode == static_cast<uint8_t>(net::GroundMode::Common) &&
                    hall.hall.gameType == game.gameType && !hall.rooms.empty() && !entry)
                    entry = net::RoomEntry::From(hall.hall, hall.rooms.front());
            ASSERT_TRUE(entry) << "a common room of the game";
            auto p = std::make_unique<Player>();
            p->room = new CHallClient(&p->owner);
            p->room->SetRoomEntry(*entry);
            p->room->Create(&top, QRect(x, 0, 640, 510), 122);
            p->room->SetMyInfo(lobby->Me());
            p->before = lobby->Me().points;
            x += 650;
            players.push_back(std::move(p));
            lobbies.push_back(std::move(lobby));
        }
        // Login, player list and desk list, each on the room's timer after the answer before it.
        const std::vector<std::function<bool(const Player&)>> answers{
            [](const Player& p) { return p.room->Session()->IsLoggedIn(); },
            [](const Player& p) { return !p.room->Session()->Players().empty(); },
            [](const Player& p) { return p.View()->HasDeskList(); }};
        for (const auto& answered : answers) {
            clock.Advance(CRoomSession::kTimerPeriod);
            for (auto& p : players)
                ASSERT_TRUE(Until([&] { return answered(*p); }));
        }
    }

    // The start notice shows, runs its seconds on the clock and goes; the first bout opens.
    void StartNotice(const std::vector<Player*>& seated)
    {
        ASSERT_TRUE(Until([] { return StartNoticeShown(); }));
        clock.Advance(5000);
        EXPECT_FALSE(StartNoticeShown());
        for (Player* p : seated) {
            ASSERT_TRUE(Until([&] { return p->Says(QStringLiteral("游戏正式开始！")); })) << p->System().toStdString();
            EXPECT_TRUE(p->Desk()->InGame());
            EXPECT_TRUE(p->owner.playing) << "the tab shows the game flag";
        }
        // Cards some games show only once the desk is known.
        clock.Advance(100);
        Shoot();
    }

    // Turn `turn` of a duel: each clicks a card; both see the turn's line.
    void Turn(const std::vector<std::pair<Player*, int>>& picks, int turn)
    {
        for (auto [p, card] : picks)
            p->PlayCard(card);
        const QString line = QStringLiteral("第[%1]轮").arg(turn);
        for (auto [p, card] : picks)
            ASSERT_TRUE(Until([&] { return p->Says(line); })) << p->System().toStdString();
        Shoot();
        clock.Advance(games::TurnTimerPeriod(game.family));
    }

    // Once the bout is decided, the bout-over step runs; each is asked about the next
    // bout and goes on.
    void NextBout(const std::vector<Player*>& seated, int bout)
    {
        for (Player* p : seated)
            ASSERT_TRUE(Until([&] { return p->Decided(); }));
        for (size_t i = 0; i < seated.size(); ++i)
            modal.Script(QDialog::Accepted, [](QDialog& d) {
                d.findChild<QComboBox*>()->setCurrentText(QStringLiteral("1"));
                d.findChild<QPushButton*>(QString::number(1))->click();
            });
        clock.Advance(games::BoutTimerPeriod(game.family));
        const QString next = QStringLiteral("新一局开始！");
        for (Player* p : seated) {
            EXPECT_TRUE(p->Says(QStringLiteral("第[%1]局:").arg(bout))) << p->System().toStdString();
            ASSERT_TRUE(Until([&] { return p->Says(next); })) << p->System().toStdString();
        }
        Shoot();
        EXPECT_EQ(modal.Ran().size(), seated.size());
    }

    net::GameFacts game{};
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    std::unique_ptr<RoomServerRun> server;
    QWidget top;
    std::vector<std::unique_ptr<LobbySession>> lobbies;
    std::vector<std::unique_ptr<Player>> players;
    GameFilm film{FilmPath()};
};

class DuelE2E : public DeskPlayE2E, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(DuelE2E, TwoPlayersPlayABoutGoOnAndOneLeavesByForce)
{
    ASSERT_NO_FATAL_FAILURE(Open(GetParam(), {}, {"alice", "bob"}));
    Player& a = *players[0];
    Player& b = *players[1];
    a.Sit(1, 1);
    ASSERT_TRUE(Until([&] { return b.View()->Desk(1)->IsOccupied(1); }));
    ASSERT_NE(a.Game(), nullptr) << "the seat confirmation opens the game dialog";
    b.Sit(1, 2);
    ASSERT_NO_FATAL_FAILURE(StartNotice({&a, &b}));
    ASSERT_TRUE(a.Game()->IsMaster());

    const auto [master, client] = MasterWins(game);
    for (int turn = 1; turn <= game.turnsPerBout; ++turn)
        ASSERT_NO_FATAL_FAILURE(Turn({{&a, master}, {&b, client}}, turn));
    for (Player* p : {&a, &b})
        ASSERT_TRUE(Until([&] { return p->Decided(); }));
    for (int id : {int(CGameClientDuiKang::IDC_MASTER_TOTAL), int(CGameClientDuiKang::IDC_CLIENT_TOTAL),
                   int(Dialog::IDC_MASTER_RESULT), int(Dialog::IDC_CLIENT_RESULT)})
        EXPECT_EQ(a.Label(id), b.Label(id)) << "control " << id;
    EXPECT_EQ(a.Label(Dialog::IDC_MASTER_RESULT), QStringLiteral("胜方"));
    EXPECT_EQ(b.Label(Dialog::IDC_CLIENT_RESULT), QStringLiteral("负方"));
    for (auto [p, points] : {std::pair{&a, a.before + 10}, std::pair{&b, b.before - 5}}) {
        EXPECT_EQ(p->owner.points, points);
        EXPECT_EQ(p->DialogPoints(), QString::number(points));
        EXPECT_EQ(p->ListedPoints(), QString::number(points)) << "the own row of the player list";
    }

    ASSERT_NO_FATAL_FAILURE(NextBout({&a, &b}, 1));
    a.PlayCard(master);
    // Bob closes his dialog in the game and leaves it by force.
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.findChild<QPushButton*>(QString::number(1009))->click(); });
    b.Game()->close();
    EXPECT_EQ(b.Game(), nullptr);
    ASSERT_TRUE(Until([&] { return !a.View()->Desk(1)->IsOccupied(2) && !b.View()->Desk(1)->IsOccupied(2); }));
    ASSERT_TRUE(Until([&] { return b.owner.points == b.before - 5 - 20; }));
    EXPECT_EQ(b.ListedPoints(), QString::number(b.before - 25));
    EXPECT_FALSE(b.owner.playing);
    EXPECT_FALSE(b.Desk()->IsSeated());
    ASSERT_TRUE(Until([&] { return !a.Desk()->InGame(); }));
    EXPECT_TRUE(a.Desk()->IsSeated()) << "alice keeps her seat";
    EXPECT_TRUE(a.View()->Desk(1)->IsOccupied(1));
    EXPECT_EQ(a.owner.points, a.before + 10) << "who stays neither gains nor loses";
    Shoot();
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
}

TEST_F(DeskPlayE2E, ADuelAgainstARobot)
{
    ASSERT_NO_FATAL_FAILURE(Open(3, {"--robots", "1", "--robot-delay-ms", "0,0", "--robot-play", "win"}, {"alice"}));
    Player& a = *players[0];
    ASSERT_TRUE(Until([&] { return a.View()->Desk(1)->IsOccupied(1); })) << "the robot waits at desk 1";
    a.Sit(1, 2);
    ASSERT_NO_FATAL_FAILURE(StartNotice({&a}));
    for (int turn = 1; turn <= game.turnsPerBout; ++turn)
        ASSERT_NO_FATAL_FAILURE(Turn({{&a, 1 + turn % game.choices}}, turn));
    ASSERT_TRUE(Until([&] { return a.owner.points == a.before - 5; }));
    EXPECT_EQ(a.Label(Dialog::IDC_MASTER_RESULT), QStringLiteral("胜方")) << "a robot told to win wins";
    EXPECT_EQ(a.ListedPoints(), QString::number(a.before - 5));
    ASSERT_NO_FATAL_FAILURE(NextBout({&a}, 1));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Duels, DuelE2E, ::testing::Values(uint8_t{3}, uint8_t{4}, uint8_t{8}),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

} // namespace
