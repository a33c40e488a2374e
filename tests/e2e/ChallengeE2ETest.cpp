// Climbs of a challenge ladder on the real server, by real room windows: an entry desk
// clicked in the entry-desk view, the panel and its ladder following the server's
// ladder messages, the game of each level played by clicks in its dialog, the end of
// a climb told to the lobby, which then has the climber's points.
#include "DeskPlayer.h"
#include "FamilyPlay.h"
#include "GameFilm.h"
#include "GameTally.h"
#include "RoomServerRun.h"
#include "RoomWindows.h"

#include "roomclient/ColDeskGroundClient.h"
#include "roomclient/ColGameDeskGround.h"
#include "roomclient/ColPanelDlg.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/HallClient.h"
#include "roomclient/HallClientOwner.h"

#include "net/Games.h"
#include "net/RoomEntry.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Dialog = CPureGameClientBase;

// Enough manual time after a turn result for every game's turn step (a find reveal
// takes 4 s, a hide-and-guess pause 5 s) and for the start notice to go.
constexpr uint32_t kTurnPause = 6000;
constexpr int kMaxTurns = 20;

// The main window of one climber: the end of a climb sends request 26 to the lobby.
class ClimberOwner : public CHallClientOwner {
public:
    explicit ClimberOwner(LobbySession& lobby) : lobby_(lobby) {}

    void ShowTip(const QString&) override {}
    void HideTip() override {}
    void SetMyPoints(int32_t) override {}
    void SetGameFlag(CHallClient*, bool on) override { playing = on; }
    void CloseRoom(CHallClient*) override { ADD_FAILURE() << "room reported full"; }
    void ChallengeLeft() override
    {
        ++climbsEnded;
        lobby_.ChallengeLeft();
    }

    bool playing = false;
    int climbsEnded = 0;

private:
    LobbySession& lobby_;
};

// One player's room window in the challenge room, and his lobby session.
struct Climber {
    std::unique_ptr<LobbySession> lobby;
    std::unique_ptr<ClimberOwner> owner;
    CHallClient* room = nullptr;
    net::PlayerRecord before;

    CColDeskGroundClient* View() const { return qobject_cast<CColDeskGroundClient*>(room->DeskGround()->Client()); }
    CColDeskClient* Desk() const { return View()->DeskClient(); }
    CColPanelDlg* Panel() const { return Desk() ? Desk()->Panel() : nullptr; }
    Dialog* Game() const
    {
        return Desk() && Desk()->SmallDeskClient() ? Desk()->SmallDeskClient()->GameDialog() : nullptr;
    }
    const GameTally& Tally() const { return *TallyOf(Game()); }
    QString Label(int id) const { return Panel()->Text(id); }
    // A click on the picture of entry desk `desk`.
    void Enter(int desk) { Click(View(), View()->Desk(desk)->PictureRect().center()); }
    bool PlacedAt(int level, int desk) const
    {
        return Desk() && Desk()->IsJoined() && Desk()->Level() == level && Desk()->DeskOfLevel() == desk && Game();
    }
    // The lobby's record once it has `points`.
    bool LobbyHas(int32_t points) const
    {
        return Until([&] {
            const std::optional<net::PlayerRecord> pushed = lobby->Pushed();
            return pushed && pushed->points == points;
        });
    }
};

// The ladder as the panel draws it: "g:master|client" for every desk with a player,
// "*" after a desk whose game runs, "q:name" for every queue place taken.
std::string Drawn(const CColGameDeskGround& ladder)
{
    std::string out;
    const int desks = ladder.Levels() * (ladder.Levels() + 1) / 2;
    for (int g = 1; g <= desks; ++g) {
        const CColSmallDesk& d = ladder.Desk(g);
        if (!d.IsOccupied(1) && !d.IsOccupied(2) && d.State() == 0)
            continue;
        out += std::to_string(g) + ":";
        for (int seat = 1; seat <= 2; ++seat)
            out += (d.IsOccupied(seat) ? d.SeatName(seat).toStdString() : std::string()) + (seat == 1 ? "|" : "");
        out += d.State() != 0 ? "* " : " ";
    }
    const auto& queue = ladder.State().queue;
    for (size_t q = 0; q < queue.size(); ++q)
        if (queue[q].queueOccupied)
            out += "q" + std::to_string(q + 1) + ":" + queue[q].player.name.Str() + " ";
    return out;
}

// With MORVANE_GAME_FILM naming a folder, each test films the panels and game dialogs
// into a GIF there and saves the first panel of a climb in the middle as a PNG.
QString FilmFolder()
{
    return qEnvironmentVariable("MORVANE_GAME_FILM");
}

QString TestName()
{
    return QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

QString FilmPath()
{
    return FilmFolder().isEmpty() ? QString() : FilmFolder() + QLatin1Char('/') + TestName() + QStringLiteral(".gif");
}

class ChallengeE2E : public ::testing::Test {
protected:
    // The server with `options`, and a room window of the first challenge room of ladder
    // kind `kind` for each name.
    void Open(uint8_t kind, const QStringList& options, std::initializer_list<const char*> names)
    {
        QStringList all;
        for (const char* n : names)
            all << QString::fromUtf8(n);
        server = std::make_unique<RoomServerRun>(all, options);
        ASSERT_TRUE(server->Started()) << server->Failure().toStdString();
        top.resize(1300, 520);
        top.show();
        for (const char* n : names) {
            auto c = std::make_unique<Climber>();
            c->lobby = std::make_unique<LobbySession>(server->LobbyPort(), n);
            ASSERT_TRUE(c->lobby->LoggedIn()) << c->lobby->Failure().toStdString();
            const std::optional<net::RoomEntry> entry =
                FirstRoomOf(c->lobby->Halls(), net::GroundMode::Challenge, kind);
            ASSERT_TRUE(entry) << "a challenge room of the ladder kind";
            c->owner = std::make_unique<ClimberOwner>(*c->lobby);
            c->room = OpenRoomWindow(*c->owner, *entry, c->lobby->Me(), top, static_cast<int>(climbers.size()));
            c->lobby->OnPush([room = c->room](const net::PlayerRecord& record) { room->SetMyInfo(record); });
            c->before = c->lobby->Me();
            climbers.push_back(std::move(c));
        }
        std::vector<CHallClient*> rooms;
        for (auto& c : climbers)
            rooms.push_back(c->room);
        const QString missing = EnterRooms(clock, rooms);
        ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
        for (auto& c : climbers)
            c->View()->SetDialogMaker(TalliedDialogMaker());
    }

    void Shoot()
    {
        std::vector<QWidget*> windows;
        for (auto& c : climbers) {
            windows.push_back(c->Panel());
            windows.push_back(c->Game());
        }
        film.Shoot(windows);
    }

    // The panel widened to show its whole ladder, as a player would drag it, then saved.
    void SavePanel(const Climber& c, const QString& name) const
    {
        if (FilmFolder().isEmpty())
            return;
        const QSize canvas = c.Panel()->Ladder()->CanvasSize();
        c.Panel()->resize(CColPanelDlg::kLeftWidth + canvas.width() + CColGameDeskGround::kBarWidth,
                          canvas.height() + CColGameDeskGround::kBarWidth);
        c.Panel()->grab().save(QDir(FilmFolder()).filePath(name));
    }

    // Plays the game at the ladder desk of `seated` (one or two climbers at one desk)
    // until each has left it, the master choosing to win every turn.
    void Play(const std::vector<Climber*>& seated)
    {
        struct At {
            Climber* c;
            int level;
            int desk;
        };
        std::vector<At> at;
        for (Climber* c : seated)
            at.push_back({c, c->Desk()->Level(), c->Desk()->DeskOfLevel()});
        const auto still = [](const At& p) { return p.c->PlacedAt(p.level, p.desk); };
        for (const At& p : at)
            ASSERT_TRUE(Until([&] { return !still(p) || p.c->Tally().bouts > 0; })) << "the bout begins";
        // Some duels show their cards a moment after the start.
        clock.Advance(100);
        Shoot();
        for (int turn = 1;; ++turn) {
            bool playing = false;
            for (const At& p : at)
                if (still(p)) {
                    playing = true;
                    // A click after the deciding turn, before the ladder moved on, changes nothing.
                    const net::GameFacts& game = p.c->Game()->Game();
                    const auto [master, client] = FamilyPlay::Of(game.family).MasterWins(game);
                    FamilyPlay::Of(game.family).Pick(*p.c->Game(), p.c->Game()->IsMaster() ? master : client);
                }
            if (!playing)
                return;
            ASSERT_LE(turn, kMaxTurns) << "the game is never decided";
            for (const At& p : at)
                ASSERT_TRUE(Until([&] { return !still(p) || p.c->Tally().turns >= turn; })) << "turn " << turn;
            Shoot();
            clock.Advance(kTurnPause);
        }
    }

    // Plays the levels `from` to `to` of the climber's ladder alone against robots.
    void ClimbAgainstRobots(Climber& c, int from, int to)
    {
        for (int level = from; level <= to; ++level) {
            ASSERT_TRUE(Until([&] { return c.Desk()->Level() == level && c.PlacedAt(level, c.Desk()->DeskOfLevel()); }))
                << "level " << level;
            ASSERT_NO_FATAL_FAILURE(Play({&c}));
        }
    }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    std::unique_ptr<RoomServerRun> server;
    QWidget top;
    std::vector<std::unique_ptr<Climber>> climbers;
    GameFilm film{FilmPath()};
};

TEST_F(ChallengeE2E, TwoPlayersMeetAtLevelOneTheWinnerGoesUpTheLoserIsOut)
{
    ASSERT_NO_FATAL_FAILURE(Open(11, {}, {"alice", "bob"}));
    Climber& a = *climbers[0];
    Climber& b = *climbers[1];

    a.Enter(1);
    ASSERT_TRUE(Until([&] { return a.PlacedAt(1, 1); })) << "joined and placed at level 1";
    EXPECT_TRUE(a.Panel()->isVisible());
    EXPECT_FALSE(a.Panel()->isEnabled()) << "no exit while at a ladder desk";
    EXPECT_TRUE(a.owner->playing);
    for (auto [id, text] : std::vector<std::pair<int, QString>>{
             {CColPanelDlg::kName, QStringLiteral("alice")},
             {CColPanelDlg::kPoints, QString::number(a.before.points)},
             {CColPanelDlg::kTally, QString::number(a.before.tally)},
             {CColPanelDlg::kLevel, QStringLiteral("第 1 关")},
             {CColPanelDlg::kDesk, QStringLiteral("第 1 桌")}})
        EXPECT_EQ(a.Label(id), text) << "control " << id;
    EXPECT_EQ(Drawn(*a.Panel()->Ladder()), "1:alice| ");
    EXPECT_TRUE(a.Game()->IsMaster());

    // Bob joins the same entry desk: his ladder comes with alice on it, and he gets her desk.
    b.Enter(1);
    ASSERT_TRUE(Until([&] { return b.PlacedAt(1, 1); }));
    for (Climber* c : {&a, &b})
        ASSERT_TRUE(Until([&] { return Drawn(*c->Panel()->Ladder()) == "1:alice|bob* "; }))
            << Drawn(*c->Panel()->Ladder());
    for (Climber* c : {&a, &b}) {
        ASSERT_TRUE(Until([&] { return c->Desk()->InGame(); }));
        ASSERT_TRUE(Until([&] { return c->View()->Desk(1)->State() != 0; })) << "the entry desk is busy";
    }
    EXPECT_EQ(b.Label(CColPanelDlg::kDesk), QStringLiteral("第 1 桌"));
    SavePanel(a, QStringLiteral("challenge-panel-level1.png"));

    // Bob always misses alice's item: she wins the deciding bout and goes up.
    ASSERT_NO_FATAL_FAILURE(Play({&a, &b}));
    ASSERT_TRUE(Until([&] { return !b.Desk()->IsJoined(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("输在了第1关")});
    EXPECT_FALSE(b.Panel()->isVisible());
    EXPECT_EQ(b.Game(), nullptr);
    EXPECT_FALSE(b.owner->playing);
    EXPECT_EQ(b.owner->climbsEnded, 1);
    EXPECT_TRUE(b.LobbyHas(b.before.points - 5)) << "the lost bout, as the lobby now has it";

    ASSERT_TRUE(Until([&] { return a.PlacedAt(2, 1); })) << "alone at level 2, no robots";
    EXPECT_EQ(a.Label(CColPanelDlg::kLevel), QStringLiteral("第 2 关"));
    EXPECT_EQ(a.Label(CColPanelDlg::kDesk), QStringLiteral("第 4 桌"));
    EXPECT_EQ(a.Desk()->SmallDeskClient()->GameType(), net::Ladder::GameTypeOf(11, 2));
    ASSERT_TRUE(Until([&] { return Drawn(*a.Panel()->Ladder()) == "4:alice| "; })) << Drawn(*a.Panel()->Ladder());
    for (Climber* c : {&a, &b})
        ASSERT_TRUE(Until([&] { return c->View()->Desk(1)->State() == 0; })) << "no ladder game runs";
    Shoot();

    // Closing her dialog out of a game ends alice's climb; she may start another one.
    a.Game()->close();
    EXPECT_FALSE(a.Desk()->IsJoined());
    EXPECT_FALSE(a.Panel()->isVisible());
    EXPECT_EQ(a.owner->climbsEnded, 1);
    EXPECT_TRUE(a.LobbyHas(a.before.points + 10 + 5)) << "the bout and level 1";
    a.Enter(2);
    ASSERT_TRUE(Until([&] { return a.PlacedAt(1, 1); }));
    EXPECT_EQ(a.Desk()->EntryDesk(), 2);
    EXPECT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join('|').toStdString();
}

TEST_F(ChallengeE2E, ClosingTheDialogInAGameLeavesByForceAndTheOtherGoesUp)
{
    ASSERT_NO_FATAL_FAILURE(Open(11, {}, {"alice", "bob"}));
    Climber& a = *climbers[0];
    Climber& b = *climbers[1];
    a.Enter(1);
    ASSERT_TRUE(Until([&] { return a.PlacedAt(1, 1); }));
    b.Enter(1);
    for (Climber* c : {&a, &b})
        ASSERT_TRUE(Until([&] { return c->PlacedAt(1, 1) && c->Desk()->InGame(); }));

    // Bob closes his dialog in the game and chooses the forced exit in the leave dialog.
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.findChild<QPushButton*>(QString::number(1009))->click(); });
    b.Game()->close();
    EXPECT_EQ(modal.Ran().size(), 1u);
    EXPECT_FALSE(b.Desk()->IsJoined());
    EXPECT_FALSE(b.Panel()->isVisible());
    EXPECT_EQ(b.owner->climbsEnded, 1);
    EXPECT_TRUE(b.LobbyHas(b.before.points - 20)) << "the forced exit's points";

    // Alice wins by forfeit and goes up.
    ASSERT_TRUE(Until([&] { return a.PlacedAt(2, 1); }));
    ASSERT_TRUE(Until([&] { return Drawn(*a.Panel()->Ladder()) == "4:alice| "; })) << Drawn(*a.Panel()->Ladder());
    // The server tells the leaver that he lost that game.
    ASSERT_TRUE(Until([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("输在了第1关")});
    EXPECT_FALSE(b.Desk()->IsJoined());
}

// Robots that lose, called at once and answering at once.
QStringList RobotsThatLose(int waitMs)
{
    return {"--ladder-robot-wait-ms", QString::number(waitMs), "--robot-play", "lose", "--robot-delay-ms", "0,0"};
}

QString LevelText(int level)
{
    return QStringLiteral("第 %1 关").arg(level);
}

QString DeskText(int g)
{
    return QStringLiteral("第 %1 桌").arg(g);
}

TEST_F(ChallengeE2E, TwoPlayersAndRobotsClimbToTheEnd)
{
    // Long enough a wait for the second player to come before a robot does, even on a
    // loaded host.
    ASSERT_NO_FATAL_FAILURE(Open(11, RobotsThatLose(5000), {"alice", "bob"}));
    Climber& a = *climbers[0];
    Climber& b = *climbers[1];
    a.Enter(1);
    b.Enter(1);
    for (Climber* c : {&a, &b})
        ASSERT_TRUE(Until([&] { return c->PlacedAt(1, 1); }));
    // Whoever sits first is the master, and wins.
    Climber& up = a.Game()->IsMaster() ? a : b;
    Climber& out = &up == &a ? b : a;
    const std::string names = up.lobby->Me().name.Str() + "|" + out.lobby->Me().name.Str();
    ASSERT_TRUE(Until([&] { return Drawn(*up.Panel()->Ladder()) == "1:" + names + "* "; }))
        << Drawn(*up.Panel()->Ladder());
    ASSERT_NO_FATAL_FAILURE(Play({&a, &b}));
    ASSERT_TRUE(Until([&] { return !out.Desk()->IsJoined(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("输在了第1关")});

    const net::Ladder ladder = net::Ladder::OfKind(11);
    for (int level = 2; level <= ladder.Levels(); ++level) {
        ASSERT_TRUE(Until([&] { return up.PlacedAt(level, 1); })) << "level " << level;
        EXPECT_EQ(up.Label(CColPanelDlg::kLevel), LevelText(level));
        EXPECT_EQ(up.Label(CColPanelDlg::kDesk), DeskText(ladder.DeskNumber(level, 1)));
        const CColSmallDesk& desk = up.Panel()->Ladder()->Desk(ladder.DeskNumber(level, 1));
        ASSERT_TRUE(Until([&] { return desk.IsOccupied(1) && desk.IsOccupied(2) && desk.State() != 0; }))
            << "a robot came and the game runs: " << Drawn(*up.Panel()->Ladder());
        if (level == 2)
            SavePanel(up, QStringLiteral("challenge-panel-robot.png"));
        if (level == 3) {
            // The loser starts another climb: the ladder the server sends him is the one
            // the climber's panel built from the changes.
            out.Enter(1);
            ASSERT_TRUE(Until([&] { return out.PlacedAt(1, 1); }));
            ASSERT_TRUE(Until([&] { return Drawn(*out.Panel()->Ladder()) == Drawn(*up.Panel()->Ladder()); }))
                << Drawn(*out.Panel()->Ladder()) << " / " << Drawn(*up.Panel()->Ladder());
            EXPECT_EQ(Drawn(*up.Panel()->Ladder()).find("1:" + out.lobby->Me().name.Str() + "|"), 0u);
        }
        ASSERT_NO_FATAL_FAILURE(Play({&up}));
    }
    ASSERT_TRUE(Until([&] { return !up.Desk()->IsJoined(); }));
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("输在了第1关"), QStringLiteral("恭喜,你通过了所有的关!!")}));
    EXPECT_FALSE(up.Panel()->isVisible());
    EXPECT_EQ(up.Game(), nullptr);
    EXPECT_EQ(up.owner->climbsEnded, 1);
    // Three bouts won, the levels 1 to 3 and the whole ladder.
    EXPECT_TRUE(up.LobbyHas(up.before.points + 3 * 10 + 5 * (1 + 2 + 3) + 50));
    EXPECT_TRUE(out.LobbyHas(out.before.points - 5));
}

TEST_F(ChallengeE2E, OnePlayerClimbsFiveLevelsAgainstRobots)
{
    ASSERT_NO_FATAL_FAILURE(Open(13, RobotsThatLose(200), {"carol"}));
    Climber& c = *climbers[0];
    c.Enter(7);
    const net::Ladder ladder = net::Ladder::OfKind(13);
    for (int level = 1; level <= ladder.Levels(); ++level) {
        ASSERT_TRUE(Until([&] { return c.PlacedAt(level, 1); })) << "level " << level;
        EXPECT_EQ(c.Desk()->SmallDeskClient()->GameType(), net::Ladder::GameTypeOf(13, level));
        EXPECT_EQ(c.Label(CColPanelDlg::kLevel), LevelText(level));
        EXPECT_EQ(c.Label(CColPanelDlg::kDesk), DeskText(ladder.DeskNumber(level, 1)));
        ASSERT_TRUE(Until([&] { return c.Desk()->InGame(); })) << "a robot came";
        ASSERT_TRUE(Until([&] { return c.View()->Desk(7)->State() != 0; })) << "the entry desk is busy";
        if (level == 3)
            SavePanel(c, QStringLiteral("challenge-panel-level3.png"));
        ASSERT_NO_FATAL_FAILURE(Play({&c}));
    }
    ASSERT_TRUE(Until([&] { return !c.Desk()->IsJoined(); }));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("恭喜,你通过了所有的关!!")});
    ASSERT_TRUE(Until([&] { return c.View()->Desk(7)->State() == 0; }));
    EXPECT_FALSE(c.owner->playing);
    EXPECT_TRUE(c.LobbyHas(c.before.points + 5 * 10 + 5 * (1 + 2 + 3 + 4 + 5) + 50));
}

TEST_F(ChallengeE2E, ClimbersQueueForTheTopDeskOneLeavesByTheExitButton)
{
    ASSERT_NO_FATAL_FAILURE(Open(11, RobotsThatLose(300), {"alice", "bob", "carl"}));
    Climber& a = *climbers[0];
    Climber& b = *climbers[1];
    Climber& c = *climbers[2];
    const QString queued = QStringLiteral("进入第3关等待队列,请耐心等待...");
    const QString passed = QStringLiteral("恭喜,你通过了所有的关!!");
    a.Enter(1);
    ASSERT_NO_FATAL_FAILURE(ClimbAgainstRobots(a, 1, 2));
    ASSERT_TRUE(Until([&] { return a.PlacedAt(3, 1) && a.Desk()->InGame(); })) << "alice plays the top level";

    // Bob climbs behind her and finds the top desk taken: he waits in its queue.
    b.Enter(1);
    ASSERT_NO_FATAL_FAILURE(ClimbAgainstRobots(b, 1, 2));
    ASSERT_TRUE(Until([&] { return b.Desk()->Level() == 3 && b.Desk()->QueuePlace() == 1; }));
    EXPECT_EQ(b.Desk()->DeskOfLevel(), 0);
    EXPECT_EQ(b.Game(), nullptr) << "no dialog while waiting";
    EXPECT_TRUE(b.Panel()->isEnabled()) << "the exit button is reachable while queued";
    EXPECT_EQ(b.Label(CColPanelDlg::kLevel), LevelText(3));
    EXPECT_EQ(b.Label(CColPanelDlg::kDesk), QStringLiteral("等 待"));
    EXPECT_EQ(boxes.Texts(), QStringList{queued});
    // Level 3, place 1: queue place 6.
    for (Climber* c : {&a, &b})
        ASSERT_TRUE(Until([&] { return Drawn(*c->Panel()->Ladder()).find("q6:bob") != std::string::npos; }))
            << Drawn(*c->Panel()->Ladder());
    SavePanel(b, QStringLiteral("challenge-panel-queue.png"));

    // Carl queues behind bob and leaves by the exit button: his place goes from every ladder.
    c.Enter(1);
    ASSERT_NO_FATAL_FAILURE(ClimbAgainstRobots(c, 1, 2));
    ASSERT_TRUE(Until([&] { return c.Desk()->Level() == 3 && c.Desk()->QueuePlace() == 2; }));
    ASSERT_TRUE(Until([&] { return Drawn(*b.Panel()->Ladder()).find("q7:carl") != std::string::npos; }));
    Click(c.Panel()->ExitButton(), c.Panel()->ExitButton()->rect().center());
    EXPECT_FALSE(c.Desk()->IsJoined());
    EXPECT_FALSE(c.Panel()->isVisible());
    EXPECT_EQ(c.owner->climbsEnded, 1);
    for (Climber* p : {&a, &b})
        ASSERT_TRUE(Until([&] { return Drawn(*p->Panel()->Ladder()).find("q7:") == std::string::npos; }))
            << Drawn(*p->Panel()->Ladder());
    EXPECT_TRUE(c.LobbyHas(c.before.points + 2 * 10 + 5 * (1 + 2)));

    // Alice passes the top level; her seat goes to bob, first in the queue, who passes it too.
    ASSERT_NO_FATAL_FAILURE(Play({&a}));
    ASSERT_TRUE(Until([&] { return !a.Desk()->IsJoined(); }));
    ASSERT_TRUE(Until([&] { return b.PlacedAt(3, 1); })) << "placed from the queue";
    EXPECT_EQ(Drawn(*b.Panel()->Ladder()).find("q6:"), std::string::npos) << "his queue place is free";
    EXPECT_EQ(b.Label(CColPanelDlg::kDesk), DeskText(6));
    ASSERT_NO_FATAL_FAILURE(Play({&b}));
    ASSERT_TRUE(Until([&] { return !b.Desk()->IsJoined(); }));
    EXPECT_EQ(boxes.Texts(), (QStringList{queued, queued, passed, passed}));
    for (Climber* c : {&a, &b})
        EXPECT_TRUE(c->LobbyHas(c->before.points + 3 * 10 + 5 * (1 + 2 + 3) + 50)) << c->lobby->Me().name.Str();
}

} // namespace
