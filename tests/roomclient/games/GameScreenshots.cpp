// Saves pictures of game dialogs built over their background, drawn offscreen, for a
// look at where the controls land and how the labels read: game_screenshots [folder]
// (default: ../screenshots from the bin folder).
#include "FakeGameOwner.h"
#include "GameMessages.h"
#include "TestGame.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Lets the GIF threads deliver their first pictures.
void Settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool Save(QWidget& widget, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

void Load(CTestGame& game, int id, const char* path)
{
    auto* gif = dynamic_cast<CGifCtrl*>(game.Control(id));
    gif->Load(QString::fromLatin1(path));
    gif->show();
}

// 田忌赛马 in the master's dialog: the horses lie on the positions, turn 1 went to the
// master, the client has chosen and the countdown runs, the last bout's result shows.
bool HideAndGuess(const QDir& folder, platform::ManualClock& clock, FakeGameOwner& owner)
{
    CTestGame game(1);
    game.Create();
    game.show();
    game.SetSeatInfo(1, Player(QStringLiteral("tavik"), 1250));
    game.SetDeskInfo(&owner, Desk(QStringLiteral("tavik"), QStringLiteral("lina")));
    const char* horses[] = {"gif\\horse\\horse1.gif", "gif\\horse\\horse2.gif", "gif\\horse\\horse3.gif"};
    for (int k = 0; k < 3; ++k) {
        Load(game, 1050 + k, horses[k]);
        game.Control(1000 + k)->hide();
    }
    game.RcvMsg(Relayed(net::GameMsg::FirstBout));
    game.RcvMsg(Relayed(net::GameMsg::TurnResult, {3, 1, 1}));
    game.RcvMsg(Relayed(net::GameMsg::BoutOver, {1, 0, 0}));
    game.RcvMsg(Relayed(net::GameMsg::ClientChosen));
    clock.Advance(3000);
    Settle();
    return Save(game, folder, "game-hide-master.png");
}

// 草船借箭 in the client's dialog: both rows of cards, the turn scores and totals.
bool Duel(const QDir& folder, FakeGameOwner& owner)
{
    CTestGame game(3);
    game.Create();
    game.show();
    game.SetSeatInfo(2, Player(QStringLiteral("tavik"), 80));
    game.SetDeskInfo(&owner, Desk(QStringLiteral("lina"), QStringLiteral("tavik")));
    const char* own[] = {"gif\\cao\\fangjian.gif", "gif\\cao\\guanwang.gif", "gif\\cao\\caoxiao.gif"};
    const char* other[] = {"gif\\cao\\jingong.gif", "gif\\cao\\jiejian.gif", "gif\\cao\\saorao.gif"};
    for (int k = 0; k < 3; ++k) {
        Load(game, 1090 + k, own[k]);
        Load(game, 1080 + k, other[k]);
    }
    game.RcvMsg(Relayed(net::GameMsg::FirstBout));
    const std::pair<int, const char*> scores[] = {
        {1019, " 2"}, {1022, "-1"}, {1026, " 0"}, {1023, " 3"}, {1034, " 2"}, {1035, " 2"},
    };
    for (const auto& [id, text] : scores)
        game.Label(id)->SetText(QString::fromLatin1(text));
    game.RcvMsg(Relayed(net::GameMsg::BoutOver, {0, 1, 0}));
    Settle();
    return Save(game, folder, "game-duel-client.png");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    QDir().mkpath(folder.path());
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeGameOwner owner;
    const bool saved = HideAndGuess(folder, clock, owner) && Duel(folder, owner);
    return saved ? 0 : 1;
}
