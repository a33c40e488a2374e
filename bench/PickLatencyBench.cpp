// What a player feels of the pauses that pace every send to a room (100 ms in the desk
// client and 100 ms in the room window after each send, and for a hide-and-guess
// master 100 ms in the dialog before it sends): the time from the clicks of a pick in a
// game dialog to the dialog handling events again (an event posted just before the
// clicks is handled), with the real room windows, desk client and dialogs on the real
// morvane-server. The pauses are real sleeps on the user-interface thread; the dialogs'
// and rooms' timers run on a manual clock, so one turn follows another without the
// 5-second waits between them. Goal: under 250 ms.
//
// Rows by game type and who: 1 and 2, two players at the desk, the master or the
// client picks first in each turn; 3, the client against a robot, whose answer
// completes the turn at once, so the turn's result comes back while the pick's pauses
// run. Each row plays 12 turns, bout after bout.
// Run from the build's bin folder (the art): pick_latency_bench [--benchmark_...]
#include "DeskTable.h"
#include "FamilyPlay.h"

#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using Dialog = CPureGameClientBase;

// Real pauses, timers on demand.
class PausingClock : public platform::ManualClock {
public:
    void Sleep(uint32_t ms) override
    {
        QThread::msleep(ms);
        ManualClock::Sleep(ms);
    }
};

struct Felt {
    double blockedMs = 0;      // the clicks' handlers returned
    double responsiveMs = 0;   // an event posted before the clicks was handled
};

Felt TimedPick(const FamilyPlay& play, const Dialog& dialog, int choice, bool& picked)
{
    QElapsedTimer since;
    bool back = false;
    qint64 responsive = 0;
    QTimer::singleShot(0, [&] {
        responsive = since.nsecsElapsed();
        back = true;
    });
    since.start();
    picked = play.Pick(dialog, choice);
    const qint64 blocked = since.nsecsElapsed();
    Until([&] { return back; });
    return {blocked / 1e6, responsive / 1e6};
}

bool BoutShown(const DeskPlayer& p, int bout)
{
    const auto* label = qobject_cast<QLabel*>(p.Game()->Control(Dialog::IDC_BOUT));
    return label && label->text().startsWith(QStringLiteral("第%1局").arg(bout));
}

// range(0): game type; range(1): 1 the master picks first, 2 the client picks first,
// 3 the client against a robot.
void PickLatency(benchmark::State& state)
{
    const auto gameType = static_cast<uint8_t>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    const bool robot = mode == 3;
    PausingClock clock;
    platform::RecordingMessageBoxes boxes;
    platform::ScriptedModalRunner modal;
    DeskTable table(clock);
    const QString failure = robot ? table.Open(gameType, {"--robots", "1", "--robot-delay-ms", "0,0", "--robot-play", "win"}, {"alice"})
                                  : table.Open(gameType, {}, {"alice", "bob"});
    if (!failure.isEmpty())
        return state.SkipWithError(failure.toStdString().c_str());
    std::vector<DeskPlayer*> seated;
    for (const auto& p : table.Players())
        seated.push_back(p.get());
    DeskPlayer& a = *seated[0];
    if (!robot) {
        a.Sit(1, 1);
        if (!Until([&] { return seated[1]->View()->Desk(1)->IsOccupied(1); }))
            return state.SkipWithError("no seat");
    } else if (!Until([&] { return a.View()->Desk(1)->IsOccupied(1); })) {
        return state.SkipWithError("no robot");
    }
    (robot ? a : *seated[1]).Sit(1, 2);
    if (const QString start = table.Start(seated); !start.isEmpty())
        return state.SkipWithError(start.toStdString().c_str());
    clock.Advance(100);

    const net::GameFacts& game = table.Game();
    const FamilyPlay& play = FamilyPlay::Of(game.family);
    const auto picks = play.MasterWins(game);
    DeskPlayer* measured = robot || mode == 1 ? &a : seated[1];
    DeskPlayer* other = robot ? nullptr : mode == 1 ? seated[1] : &a;
    const auto choiceOf = [&](const DeskPlayer& p) { return p.Game()->IsMaster() ? picks.first : picks.second; };
    int turn = 1;
    int bout = 1;
    double worst = 0;
    double blocked = 0;
    for (auto _ : state) {
        bool picked = false;
        const Felt felt = TimedPick(play, *measured->Game(), robot ? 1 + turn % game.choices : choiceOf(*measured), picked);
        if (!picked)
            return state.SkipWithError(QStringLiteral("a control of the pick was off in turn %1 of bout %2")
                                           .arg(turn)
                                           .arg(bout)
                                           .toStdString()
                                           .c_str());
        state.SetIterationTime(felt.responsiveMs / 1000);
        worst = std::max(worst, felt.responsiveMs);
        blocked += felt.blockedMs;
        if (other && !play.Pick(*other->Game(), choiceOf(*other)))
            return state.SkipWithError("the other's pick failed");
        for (DeskPlayer* p : seated)
            if (!Until([&] { return play.TurnShown(*p, turn); }))
                return state.SkipWithError(QStringLiteral("no result of turn %1 of bout %2: %3")
                                               .arg(turn)
                                               .arg(bout)
                                               .arg(p->System().right(300))
                                               .toStdString()
                                               .c_str());
        clock.Advance(play.TurnPause());
        if (turn++ < game.turnsPerBout)
            continue;
        // The bout is over: once asked, each goes on for the next 50 bouts.
        for (DeskPlayer* p : seated) {
            if (!Until([&] { return !p->Label(Dialog::IDC_CLIENT_RESULT).isEmpty(); }))
                return state.SkipWithError("no bout result");
            modal.Script(QDialog::Accepted, [](QDialog& d) {
                d.findChild<QComboBox*>()->setCurrentText(QStringLiteral("50"));
                d.findChild<QPushButton*>(QString::number(1))->click();
            });
        }
        clock.Advance(play.BoutPause());
        ++bout;
        for (DeskPlayer* p : seated)
            if (!Until([&] { return BoutShown(*p, bout); }))
                return state.SkipWithError("no next bout");
        turn = 1;
    }
    state.counters["worst_ms"] = worst;
    state.counters["blocked_ms"] = benchmark::Counter(blocked, benchmark::Counter::kAvgIterations);
    if (!boxes.Texts().isEmpty())
        state.SkipWithError(("message boxes: " + boxes.Texts().join('|')).toStdString().c_str());
}

void Rows(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"game", "who"});
    for (int64_t game : {3, 1, 9, 2})
        for (int64_t who : {1, 2, 3})
            b->Args({game, who});
}

BENCHMARK(PickLatency)->Apply(Rows)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
