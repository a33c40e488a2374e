/*
 * Drives and reads one player's room window: clicks reach widgets as synthetic Qt mouse events,
 * and each reader walks from the room window to its desk ground view, the player's desk, that
 * desk's small desk client and its game dialog. Game gives null when there is no desk or small
 * desk client, and System then gives an empty string; Label and DialogPoints call Game without
 * that check, so they need an open dialog.
 */
#include "DeskPlayer.h"

#include "controls/MyStatic.h"
#include "controls/SWListCtrl.h"
#include "roomclient/GameDeskGround.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

using Dialog = CPureGameClientBase;

void Click(QWidget* widget, QPoint at)
{
    // The move reports no buttons held, while press and release report the left button; sendEvent
    // hands each event straight to the widget instead of queueing it.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

bool ClickControl(const CPureGameClientBase& dialog, int id)
{
    QWidget* control = dialog.Control(id);
    // A hidden or disabled control gets no click, so a caller can tell that a pick could not be
    // made.
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    Click(control, control->rect().center());
    return true;
}

CCommonDeskGroundClient* DeskPlayer::View() const
{
    return qobject_cast<CCommonDeskGroundClient*>(room->DeskGround()->Client());
}

Dialog* DeskPlayer::Game() const
{
    return Desk() && Desk()->SmallDeskClient() ? Desk()->SmallDeskClient()->GameDialog() : nullptr;
}

QString DeskPlayer::System() const
{
    return Game() ? qobject_cast<QPlainTextEdit*>(Game()->Control(Dialog::IDC_SYSTEM_MSG))->toPlainText() : QString();
}

QString DeskPlayer::Label(int id) const
{
    return Game()->Label(id) ? Game()->Label(id)->Text() : QString();
}

QString DeskPlayer::DialogPoints() const
{
    return qobject_cast<QLabel*>(Game()->Control(Dialog::IDC_POINTS))->text();
}

bool DeskPlayer::Decided() const
{
    // `owner.points` is an optional, so this tests that SetMyPoints has run at all; a pushed value
    // of 0 still counts.
    return !Label(Dialog::IDC_CLIENT_RESULT).isEmpty() && owner.points;
}

QString DeskPlayer::ListedPoints() const
{
    // Row 0, column 1 of the room's player list, which the tests read as the player's own points.
    return room->PlayerList()->ItemText(0, 1);
}

std::optional<int32_t> DeskPlayer::LobbyPoints() const
{
    const std::optional<net::PlayerRecord> record = lobby->Pushed();
    return record ? std::optional<int32_t>(record->points) : std::nullopt;
}

void DeskPlayer::Sit(int desk, int seat)
{
    // The click goes to the ground view itself, at the centre of that desk's seat rectangle, with
    // desk and seat numbered as the tests pass them, such as desk 1 with seats 1 and 2.
    Click(View(), View()->Desk(desk)->SeatRect(seat).center());
}
