/*
 * DialogProbe holds a pointer to a game dialog and reads controls from it by id, casting each
 * control to the widget kind that the test expects. Pixmaps and cursors are compared pixel by
 * pixel against the pictures that platform::Bitmap and platform::Cursor load. The dialog must be
 * set before any call. A cast to the wrong kind yields a null pointer, which the accessors then
 * dereference, so every id has to name a control of the matching kind.
 */
#pragma once
// What the family tests read off a game dialog: texts, lines of the system message
// box, pictures and cursors compared with the resources they should show, and clicks.
#include "roomclient/games/PureGameClientBase.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "platform/Resources.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

struct DialogProbe {
    // Null until the test sets it; no helper checks it.
    const CPureGameClientBase* dialog = nullptr;

    QString Text(int id) const { return qobject_cast<QLabel*>(dialog->Control(id))->text(); }
    QString LabelText(int id) const { return dialog->Label(id)->Text(); }
    // Control 1040 is the system message box. Empty text gives an empty list, because splitting an
    // empty string would give one empty line.
    QStringList Lines() const
    {
        const QString text = qobject_cast<QPlainTextEdit*>(dialog->Control(1040))->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // dynamic_cast returns null when the control is not a CGifCtrl.
    CGifCtrl* Gif(int id) const { return dynamic_cast<CGifCtrl*>(dialog->Control(id)); }
    QLabel* Picture(int id) const { return qobject_cast<QLabel*>(dialog->Control(id)); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(dialog->Control(id)); }
    QPoint Pos(int id) const { return dialog->Control(id)->pos(); }
    bool Visible(int id) const { return dialog->Control(id)->isVisible(); }
    // QPixmap has no equality operator, so both sides are turned into QImage and compared by
    // content.
    bool Shows(int pictureId, int bitmapId) const
    {
        return Picture(pictureId)->pixmap().toImage() == platform::Bitmap(bitmapId).toImage();
    }
    // The shape must be a bitmap cursor. Without that check, two standard cursors with empty
    // pixmaps would count as equal.
    bool HasCursor(int id, int cursorId) const
    {
        const QCursor cursor = dialog->Control(id)->cursor();
        return cursor.shape() == Qt::BitmapCursor &&
               cursor.pixmap().toImage() == platform::Cursor(cursorId).pixmap().toImage();
    }
    // QTest clicks at the centre of the control.
    void Click(int id) const { QTest::mouseClick(dialog->Control(id), Qt::LeftButton); }
};
