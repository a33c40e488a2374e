// Saves pictures of the six hide-and-guess and find dialogs in both roles in the
// middle of a turn, drawn offscreen: hide_find_screenshots [folder] (default:
// ../screenshots from the bin folder).
#include "FakeGameOwner.h"
#include "GameMessages.h"

#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "roomclient/games/FindClient.h"
#include "roomclient/games/HideGuessClient.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstdio>
#include <memory>

namespace {

// Lets the GIF threads deliver their pictures.
void Settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 700)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Click(CPureGameClientBase& dialog, int id)
{
    QTest::mouseClick(dialog.Control(id), Qt::LeftButton);
}

void Receive(CPureGameClientBase& dialog, uint8_t id, std::vector<uint8_t> data = {})
{
    dialog.RcvMsg(Relayed(id, std::move(data)));
}

// Seated as `role` at a desk with lina, in the second turn of the first bout: turn 1
// went to the master, the other side has chosen and the countdown runs.
void Seat(CPureGameClientBase& dialog, uint8_t role, FakeGameOwner& owner, platform::ManualClock& clock,
          std::vector<uint8_t> firstTurn, uint32_t turnPause)
{
    dialog.Create();
    dialog.show();
    const QString me = QStringLiteral("tavik");
    const QString other = QStringLiteral("lina");
    dialog.SetSeatInfo(role, Player(me, 1250));
    dialog.SetDeskInfo(&owner, role == 1 ? Desk(me, other) : Desk(other, me));
    Receive(dialog, net::GameMsg::FirstBout);
    Receive(dialog, net::GameMsg::TurnResult, std::move(firstTurn));
    clock.Advance(turnPause);
    Receive(dialog, role == 1 ? net::GameMsg::ClientChosen : net::GameMsg::MasterChosen);
    clock.Advance(12000);
}

bool Save(QWidget& widget, const QDir& folder, const QString& name)
{
    Settle();
    const QString path = folder.filePath(name);
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

bool HideGuess(const QDir& folder, const char* name, uint8_t gameType, FakeGameOwner& owner,
               platform::ManualClock& clock)
{
    const games::HideGuessGame& row = *games::FindHideGuessGame(gameType);
    bool saved = true;
    {
        // The master has swapped items 1 and 3 and holds item 2.
        CHideGuessClient master(row);
        Seat(master, 1, owner, clock, {3, 2, 1}, 5000);
        Click(master, 1050);
        Click(master, 1052);
        Click(master, 1051);
        saved &= Save(master, folder, QStringLiteral("%1-master.png").arg(QLatin1String(name)));
    }
    {
        // The client has picked position 2.
        CHideGuessClient client(row);
        Seat(client, 2, owner, clock, {3, 2, 1}, 5000);
        Click(client, row.guessOnPictures ? 1001 : 1051);
        saved &= Save(client, folder, QStringLiteral("%1-client.png").arg(QLatin1String(name)));
        // The turn result: the item lay at 3.
        Receive(client, net::GameMsg::TurnResult, {3, 2, 1});
        saved &= Save(client, folder, QStringLiteral("%1-reveal.png").arg(QLatin1String(name)));
    }
    return saved;
}

bool Find(const QDir& folder, const char* name, uint8_t gameType, FakeGameOwner& owner, platform::ManualClock& clock)
{
    const games::FindGame& row = *games::FindFindGame(gameType);
    bool saved = true;
    {
        // The master has swapped positions 2 and 3, selected position 1 and hidden: his
        // button is off until the turn ends.
        CFindClient master(row);
        Seat(master, 1, owner, clock, {1, 2, 3, 4, 1, 2, 2}, 4100);
        Click(master, 1001);
        Click(master, 1002);
        Click(master, 1000);
        Click(master, 1030);
        saved &= Save(master, folder, QStringLiteral("%1-master.png").arg(QLatin1String(name)));
    }
    {
        // The client has uncovered position 2.
        CFindClient client(row);
        Seat(client, 2, owner, clock, {1, 2, 3, 4, 1, 2, 2}, 4100);
        Click(client, 1051);
        saved &= Save(client, folder, QStringLiteral("%1-client.png").arg(QLatin1String(name)));
    }
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    QDir().mkpath(folder.path());
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeGameOwner owner;
    bool saved = true;
    saved &= HideGuess(folder, "tjsm", 1, owner, clock);
    saved &= HideGuess(folder, "huarong", 9, owner, clock);
    saved &= HideGuess(folder, "qingyuan", 6, owner, clock);
    saved &= Find(folder, "nuoman", 10, owner, clock);
    saved &= Find(folder, "sanxiao", 7, owner, clock);
    saved &= Find(folder, "sdbgj", 2, owner, clock);
    return saved ? 0 : 1;
}
