// What an open game dialog costs while nobody plays: 武松打虎's ten cards animating,
// offscreen, for a number of seconds (default 10). Prints the process CPU time as a
// share of one core (goal under 2 %) and the process's wake-ups (context switches)
// per second: game_idle_bench [seconds]
#include "roomclient/games/PureGameClientBase.h"

#include "controls/GifCtrl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The dialog as it waits for the next bout: no turn result, no step to take.
class CIdleGame : public CPureGameClientBase {
public:
    CIdleGame() : CPureGameClientBase(*net::FindGame(4), "CIdleGame") {}

protected:
    void OnTurnResult(const net::ByteReader&) override {}
    void TurnStep() override {}
    void BoutOver() override {}
};

struct Usage {
    double cpuSeconds;
    long switches;
};

// Runs the event loop for `ms`. (QApplication::quit would first ask the windows to
// close, which a game dialog refuses.)
void Run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Usage Now()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    CIdleGame game;
    game.Create();
    game.show();
    const char* cards[] = {"gif\\wspic\\yinzi.gif", "gif\\wspic\\jiuhu.gif", "gif\\wspic\\wusong.gif",
                           "gif\\wspic\\guanfu.gif", "gif\\wspic\\laohu.gif"};
    int animating = 0;
    for (int k = 0; k < 5; ++k)
        for (int row : {1080, 1090}) {
            auto* card = dynamic_cast<CGifCtrl*>(game.Control(row + k));
            animating += card->Load(QString::fromLatin1(cards[k])) ? 1 : 0;
            card->show();
        }
    // Let the cards start before measuring.
    Run(1000);

    const Usage before = Now();
    QElapsedTimer wall;
    wall.start();
    Run(seconds * 1000);
    const double elapsed = wall.elapsed() / 1000.0;
    const Usage after = Now();

    const double share = 100.0 * (after.cpuSeconds - before.cpuSeconds) / elapsed;
    std::printf("open game dialog, %d GIFs animating, %.1f s offscreen\n", animating, elapsed);
    std::printf("CPU time: %.2f %% of one core (goal under 2 %%)\n", share);
    std::printf("wake-ups: %.1f per second\n", (after.switches - before.switches) / elapsed);
    return animating == 10 ? 0 : 1;
}
