/*
 * Builds the warning from its template, with the forced-exit button setting result 1 and accepting
 * and the cancel button rejecting with the default result 2. Enter is turned into a cancel; other
 * keys, Esc among them, get QDialog's own handling.
 */
#include "roomclient/LeaveDlg.h"

#include "platform/DialogBuilder.h"
#include "platform/ModalRunner.h"
#include "platform/Placement.h"
#include "res/Templates.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int kForcedExitId = 1009;

} // namespace

CLeaveDlg::CLeaveDlg(const QWidget* over) : over_(over)
{
    const auto controls = platform::DialogBuilder(*res::FindTemplate(res::IDD_LEAVE)).Build(*this);
    auto* exit = qobject_cast<QPushButton*>(controls.at(kForcedExitId));
    auto* cancel = qobject_cast<QPushButton*>(controls.at(res::IDCANCEL));
    // Enter must never pick the forced exit because it has the focus.
    exit->setAutoDefault(false);
    cancel->setAutoDefault(false);
    // The dialog opens with cancel focused, so a stray key press keeps the game.
    cancel->setFocus();
    connect(exit, &QPushButton::clicked, this, [this] {
        result_ = kForcedExit;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &CLeaveDlg::reject);
}

int CLeaveDlg::DoModal()
{
    platform::CentreOn(*this, over_);
    // Callers read GetResult, since cancel and forced exit close the dialog in different ways.
    return platform::modalRunner().Run(*this);
}

void CLeaveDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter cancels whatever button has the focus.
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
