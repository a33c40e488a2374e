// Every game at a common desk of the real server, played by real room windows: seats
// taken by chair clicks, the start notice on the manual clock, choices clicked in the
// real game dialogs, the same turn and bout results on both sides, points in the
// dialogs, the player lists and the lobby, the next bout and a forced exit; and one
// game of each family against a robot.
#include "DeskPlayer.h"
#include "DeskTable.h"
#include "FamilyPlay.h"
#include "GameFilm.h"

#include "net/Games.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Dialog = CPureGameClientBase;

// With MORVANE_GAME_FILM naming a folder, each test films its game dialogs into a GIF there.
QString FilmPath()
{
    const QString folder = qEnvironmentVariable("MORVANE_GAME_FILM");
    if (folder.isEmpty())
        return {};
    const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    return folder + QLatin1Char('/') + QString(test).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".gif");
}

// The parameter is the game type.
class DeskPlayE2E : public ::testing::TestWithParam<uint8_t> {
protected:
    const FamilyPlay& Play() const { return FamilyPlay::Of(game.family); }

    void Shoot()
    {
        std::vector<QWidget*> windows;
        for (DeskPlayer* p : players)
            windows.push_back(p->Game());
        film.Shoot(windows);
    }

    void Open(const QStringList& options, std::initializer_list<const char*> names)
    {
        const QString failure = table.Open(GetParam(), options, names);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        game = table.Game();
        for (const auto& p : table.Players())
            players.push_back(p.get());
    }

    // The start notice runs its seconds; the first bout opens with the game flag on.
    void StartNotice(const std::vector<DeskPlayer*>& seated)
    {
        const QString failure = table.Start(seated);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        for (DeskPlayer* p : seated) {
            EXPECT_TRUE(p->Desk()->InGame());
            EXPECT_TRUE(p->owner.playing) << "the tab shows the game flag";
        }
        // Cards some games show only once the desk is known.
        clock.Advance(100);
        Shoot();
    }

    // Turn `turn`, which the master wins: each player makes his choice; each sees the
    // result, the same in both dialogs; then the pause before the next turn runs.
    void Turn(const std::vector<std::pair<DeskPlayer*, int>>& picks, int turn)
    {
        for (auto [p, choice] : picks)
            ASSERT_TRUE(Play().Pick(*p->Game(), choice)) << "a control of the pick was off";
        for (auto [p, choice] : picks) {
            ASSERT_TRUE(Until([&] { return Play().TurnShown(*p, turn); })) << p->System().toStdString();
            if (Play().MarksTurns()) {
                EXPECT_EQ(p->Label(Dialog::kMasterMarks.at(static_cast<size_t>(turn - 1))), QStringLiteral("o"));
                EXPECT_EQ(p->Label(Dialog::kClientMarks.at(static_cast<size_t>(turn - 1))), QStringLiteral("x"));
            }
        }
        ExpectSameLabels(picks, Play().SharedLabels());
        Shoot();
        clock.Advance(Play().TurnPause());
    }

    void ExpectSameLabels(const std::vector<std::pair<DeskPlayer*, int>>& picks, const std::vector<int>& ids)
    {
        for (size_t i = 1; i < picks.size(); ++i)
            for (int id : ids)
                EXPECT_EQ(picks[0].first->Label(id), picks[i].first->Label(id)) << "control " << id;
    }

    // The bout's points came to the dialog, the own row of the player list, the main
    // window and the lobby's record of the account.
    void ExpectPoints(const DeskPlayer& p, int32_t points)
    {
        EXPECT_EQ(p.owner.points, points);
        EXPECT_EQ(p.DialogPoints(), QString::number(points));
        EXPECT_EQ(p.ListedPoints(), QString::number(points)) << "the own row of the player list";
        EXPECT_TRUE(Until([&] { return p.LobbyPoints() == points; })) << "the lobby pushed " << p.LobbyPoints().value_or(-1);
    }

    // Once bout `bout` is decided, the bout-over step runs and closes it for `master`
    // as won; each is asked about the next bout and goes on.
    void NextBout(const std::vector<DeskPlayer*>& seated, const DeskPlayer* master, int bout)
    {
        for (DeskPlayer* p : seated)
            ASSERT_TRUE(Until([&] { return p->Decided(); }));
        for (size_t i = 0; i < seated.size(); ++i)
            modal.Script(QDialog::Accepted, [](QDialog& d) {
                d.findChild<QComboBox*>()->setCurrentText(QStringLiteral("1"));
                d.findChild<QPushButton*>(QString::number(1))->click();
            });
        clock.Advance(Play().BoutPause());
        for (DeskPlayer* p : seated) {
            EXPECT_TRUE(Play().ClosedBout(*p, bout, p == master)) << p->System().toStdString();
            ASSERT_TRUE(Until([&] { return p->Says(QStringLiteral("新一局开始！")); })) << p->System().toStdString();
        }
        Shoot();
        EXPECT_EQ(modal.Ran().size(), seated.size());
    }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    DeskTable table{clock};
    net::GameFacts game{};
    std::vector<DeskPlayer*> players;
    GameFilm film{FilmPath()};
};

using TwoPlayerE2E = DeskPlayE2E;

TEST_P(TwoPlayerE2E, PlayABoutGoOnAndOneLeavesByForce)
{
    ASSERT_NO_FATAL_FAILURE(Open({}, {"alice", "bob"}));
    DeskPlayer& a = *players[0];
    DeskPlayer& b = *players[1];
    a.Sit(1, 1);
    ASSERT_TRUE(Until([&] { return b.View()->Desk(1)->IsOccupied(1); }));
    ASSERT_NE(a.Game(), nullptr) << "the seat confirmation opens the game dialog";
    b.Sit(1, 2);
    ASSERT_NO_FATAL_FAILURE(StartNotice({&a, &b}));
    ASSERT_TRUE(a.Game()->IsMaster());

    const auto picks = Play().MasterWins(game);
    for (int turn = 1; turn <= game.turnsPerBout; ++turn) {
        ASSERT_NO_FATAL_FAILURE(Turn({{&a, picks.first}, {&b, picks.second}}, turn));
        if (const auto lines = Play().TurnLines(game, picks, turn)) {
            EXPECT_TRUE(a.Says(lines->first)) << a.System().toStdString();
            EXPECT_TRUE(b.Says(lines->second)) << b.System().toStdString();
        }
    }
    for (DeskPlayer* p : {&a, &b})
        ASSERT_TRUE(Until([&] { return p->Decided(); }));
    std::vector<int> same = Play().SharedLabels();
    same.insert(same.end(), {Dialog::IDC_MASTER_RESULT, Dialog::IDC_CLIENT_RESULT});
    ExpectSameLabels({{&a, 0}, {&b, 0}}, same);
    EXPECT_EQ(a.Label(Dialog::IDC_MASTER_RESULT), QStringLiteral("胜方"));
    EXPECT_EQ(b.Label(Dialog::IDC_CLIENT_RESULT), QStringLiteral("负方"));
    ExpectPoints(a, a.before + 10);
    ExpectPoints(b, b.before - 5);

    ASSERT_NO_FATAL_FAILURE(NextBout({&a, &b}, &a, 1));
    ASSERT_TRUE(Play().Pick(*a.Game(), picks.first));
    // Bob closes his dialog in the game and leaves it by force.
    modal.Script(QDialog::Rejected, [](QDialog& d) { d.findChild<QPushButton*>(QString::number(1009))->click(); });
    b.Game()->close();
    EXPECT_EQ(b.Game(), nullptr);
    ASSERT_TRUE(Until([&] { return !a.View()->Desk(1)->IsOccupied(2) && !b.View()->Desk(1)->IsOccupied(2); }));
    ASSERT_TRUE(Until([&] { return b.owner.points == b.before - 5 - 20; }));
    EXPECT_EQ(b.ListedPoints(), QString::number(b.before - 25));
    EXPECT_TRUE(Until([&] { return b.LobbyPoints() == b.before - 25; })) << "the lobby's record";
    EXPECT_FALSE(b.owner.playing);
    EXPECT_FALSE(b.Desk()->IsSeated());
    ASSERT_TRUE(Until([&] { return !a.Desk()->InGame(); }));
    EXPECT_TRUE(a.Desk()->IsSeated()) << "alice keeps her seat";
    EXPECT_TRUE(a.View()->Desk(1)->IsOccupied(1));
    EXPECT_EQ(a.owner.points, a.before + 10) << "who stays neither gains nor loses";
    EXPECT_EQ(a.LobbyPoints(), a.before + 10);
    Shoot();
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_FALSE(a.owner.full || b.owner.full);
}

INSTANTIATE_TEST_SUITE_P(AllGames, TwoPlayerE2E, ::testing::ValuesIn([] {
                             std::vector<uint8_t> types;
                             for (const net::GameFacts& g : net::Games())
                                 types.push_back(g.gameType);
                             return types;
                         }()),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

using RobotE2E = DeskPlayE2E;

// The robot waits at desk 1 as the master and is told to win every turn.
TEST_P(RobotE2E, ABoutAgainstARobot)
{
    ASSERT_NO_FATAL_FAILURE(Open({"--robots", "1", "--robot-delay-ms", "0,0", "--robot-play", "win"}, {"alice"}));
    DeskPlayer& a = *players[0];
    ASSERT_TRUE(Until([&] { return a.View()->Desk(1)->IsOccupied(1); })) << "the robot waits at desk 1";
    a.Sit(1, 2);
    ASSERT_NO_FATAL_FAILURE(StartNotice({&a}));
    for (int turn = 1; turn <= game.turnsPerBout; ++turn)
        ASSERT_NO_FATAL_FAILURE(Turn({{&a, 1 + turn % game.choices}}, turn));
    ASSERT_TRUE(Until([&] { return a.owner.points == a.before - 5; }));
    EXPECT_EQ(a.Label(Dialog::IDC_MASTER_RESULT), QStringLiteral("胜方")) << "a robot told to win wins";
    ExpectPoints(a, a.before - 5);
    ASSERT_NO_FATAL_FAILURE(NextBout({&a}, nullptr, 1));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
}

// A duel, a hide-and-guess game and a find game.
INSTANTIATE_TEST_SUITE_P(OneOfEachFamily, RobotE2E, ::testing::Values(uint8_t{3}, uint8_t{9}, uint8_t{7}),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

} // namespace
