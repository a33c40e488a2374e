/*
 * Builds the dialog from its resource template with the message control made a CMyStatic; Create
 * and DoModal both run OnInitDialog and centre the dialog before showing it. In start mode
 * OnInitDialog hides the choices and starts a one-second timer whose last tick accepts. accept
 * records a go-on with the chosen remind count; reject is ignored in start mode and otherwise
 * records a stop.
 */
#include "roomclient/GameStartDlg.h"

#include "controls/MyStatic.h"
#include "platform/Clock.h"
#include "platform/DialogBuilder.h"
#include "platform/ModalRunner.h"
#include "platform/Placement.h"
#include "res/Templates.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int kMessageId = 1008;
constexpr int kRemindId = 1012;
constexpr int kRemindLabelId = 1015;
constexpr int kTimerId = 1;
constexpr uint8_t kStartSeconds = 4;

} // namespace

CGameStartDlg::CGameStartDlg(const QWidget* over) : over_(over)
{
    platform::DialogBuilder builder(*res::FindTemplate(res::IDD_GAME_START));
    // The builder creates a CMyStatic in place of the template's control, so the cast below yields
    // the styled text.
    builder.Replace(kMessageId, [](const res::ControlTemplate&, QWidget* parent) { return new CMyStatic(parent); });
    const auto controls = builder.Build(*this);
    message_ = qobject_cast<CMyStatic*>(controls.at(kMessageId));
    remind_ = qobject_cast<QComboBox*>(controls.at(kRemindId));
    remindLabel_ = controls.at(kRemindLabelId);
    ok_ = controls.at(res::IDOK);
    cancel_ = controls.at(res::IDCANCEL);
    connect(qobject_cast<QPushButton*>(ok_), &QPushButton::clicked, this, &CGameStartDlg::accept);
    connect(qobject_cast<QPushButton*>(cancel_), &QPushButton::clicked, this, &CGameStartDlg::reject);
}

void CGameStartDlg::SetMode(uint8_t mode)
{
    // Any other value leaves the current mode as it is.
    if (mode == kStart || mode == kNewBout)
        mode_ = mode;
}

void CGameStartDlg::Create()
{
    OnInitDialog();
    platform::CentreOn(*this, over_);
    show();
}

int CGameStartDlg::DoModal()
{
    OnInitDialog();
    platform::CentreOn(*this, over_);
    return platform::modalRunner().Run(*this);
}

void CGameStartDlg::OnInitDialog()
{
    message_->SetTextColor(QColor(225, 0, 0));
    message_->SetFaceName(QStringLiteral("方正舒体"));
    message_->SetFontHeight(36);
    // The remind choice starts at its first entry each time the dialog opens.
    remind_->setCurrentIndex(0);
    if (mode_ == kStart) {
        message_->SetText(QStringLiteral("游戏马上开始!"));
        for (QWidget* control : {static_cast<QWidget*>(remind_), remindLabel_, ok_, cancel_})
            control->hide();
        platform::clock().SetTimer(this, kTimerId, 1000, [this] { OnTimer(); });
        // From 4 the ticks show 3, 2, 1 and 0, about four seconds in all, and the zero tick
        // accepts.
        countdown_ = kStartSeconds;
    } else {
        message_->SetText(QStringLiteral("新的一局开始!"));
    }
    // Closing it by any other way than OK counts as stop.
    result_ = kStop;
}

void CGameStartDlg::OnTimer()
{
    --countdown_;
    message_->SetText(QStringLiteral("游戏马上开始!%1").arg(countdown_));
    update();
    if (countdown_ == 0) {
        platform::clock().KillTimer(this, kTimerId);
        accept();
    }
}

void CGameStartDlg::accept()
{
    result_ = kContinue;
    // A choice that is not a number gives 0.
    remindAfter_ = static_cast<uint8_t>(remind_->currentText().toUInt());
    QDialog::accept();
    // Only the modeless notice from Create deletes itself; the modal question stays with its
    // caller.
    if (mode_ == kStart)
        deleteLater();
}

void CGameStartDlg::reject()
{
    // The start notice cannot be dismissed by cancel or Esc.
    if (mode_ == kStart)
        return;
    result_ = kStop;
    // The dialog closes as accepted even on a stop, so callers read GetResult rather than the
    // dialog's return code.
    QDialog::accept();
}

void CGameStartDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter is OK even while the notice hides its OK button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ok_->isVisible()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
