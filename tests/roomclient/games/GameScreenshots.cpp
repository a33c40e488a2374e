// Saves pictures of game dialogs built over their background, drawn offscreen, for a
// look at where the controls land and how the labels read: game_screenshots [folder]
// (default: ../screenshots from the bin folder).
#include "FakeGameOwner.h"
#include "GameMessages.h"
#include "TestGame.h"

#include "controls/GifCtrl.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "roomclient/games/GameClientDuiKang.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <tuple>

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

// A duel dialog in `role` (1 master, 2 client) at its second turn: the first turn's
// scores stand, both cards of the second turn are on the stage with its scores.
bool Duel(const QDir& folder, platform::ManualClock& clock, FakeGameOwner& owner, uint8_t gameType, uint8_t role,
          const char* name)
{
    CGameClientDuiKang game(*games::FindDuelGame(gameType));
    game.Create();
    game.show();
    const QString me = QStringLiteral("tavik");
    const QString other = QStringLiteral("lina");
    game.SetSeatInfo(role, Player(me, 1250));
    game.SetDeskInfo(&owner, role == 1 ? Desk(me, other) : Desk(other, me));
    clock.Advance(63);
    game.RcvMsg(Relayed(net::GameMsg::FirstBout));
    const uint8_t cards = net::FindGame(gameType)->choices;
    // Master's pick, client's pick, changes and totals as signed bytes.
    const std::vector<uint8_t> turns[] = {{1, 2, 2, uint8_t(-1), 2, uint8_t(-1)},
                                          {cards, 1, uint8_t(-1), 3, 1, 2}};
    for (const std::vector<uint8_t>& turn : turns) {
        game.ChooseCard(turn[role == 1 ? 0 : 1]);
        game.RcvMsg(Relayed(net::GameMsg::TurnResult, turn));
        if (&turn == &turns[0])
            clock.Advance(5000);
    }
    Settle();
    return Save(game, folder, name);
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
    bool saved = HideAndGuess(folder, clock, owner);
    const std::tuple<uint8_t, uint8_t, const char*> duels[] = {
        {3, 1, "game-ccjj-master.png"}, {3, 2, "game-ccjj-client.png"},   {4, 1, "game-wsdh-master.png"},
        {4, 2, "game-wsdh-client.png"}, {8, 1, "game-xingfu-master.png"}, {8, 2, "game-xingfu-client.png"},
    };
    for (const auto& [gameType, role, name] : duels)
        saved = Duel(folder, clock, owner, gameType, role, name) && saved;
    return saved ? 0 : 1;
}
