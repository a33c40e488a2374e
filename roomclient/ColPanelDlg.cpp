/*
 * The challenge panel dialog: labels built from a resource template show the player's name,
 * points, tally, level and desk, and a ladder window fills the area right of the label column. The
 * desk client drives it through SetMyInfo, LoadLadder, PassLadderMsg, ShowPlace and ResetPanel.
 * Closing is routed only through the exit button, which tells the owner to leave the challenge.
 */
#include "roomclient/ColPanelDlg.h"

#include "platform/DialogBuilder.h"
#include "platform/Text.h"
#include "res/Templates.h"
#include "roomclient/ColGameDeskGround.h"
#include "roomclient/ColPanelOwner.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

CColPanelDlg::CColPanelDlg(CColPanelOwner* owner, uint8_t ladderKind, QWidget* parent)
    : QDialog(parent), owner_(owner)
{
    // The built controls are kept by their resource ids, which Text and SetText look up.
    controls_ = platform::DialogBuilder(*res::FindTemplate(res::IDD_COL_PANEL)).Build(*this);
    exit_ = qobject_cast<QPushButton*>(controls_.at(res::IDOK));
    connect(exit_, &QPushButton::clicked, this, &CColPanelDlg::accept);
    // The close box stays, greyed: only the exit button leaves the challenge.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setMinimumSize(kMinWidth, kMinHeight);
    // The ladder window fills everything to the right of the left column, at full height.
    ladder_ = new CColGameDeskGround(this, QRect(kLeftWidth, 0, width() - kLeftWidth, height()), kLadderId,
                                     ladderKind);
    PlaceChildren();
}

void CColPanelDlg::SetMyInfo(const net::PlayerRecord& record)
{
    SetText(kName, platform::FromGbk(QByteArray::fromStdString(record.name.Str())));
    SetText(kPoints, QString::number(record.points));
    SetText(kTally, QString::number(record.tally));
}

void CColPanelDlg::LoadLadder(const net::LadderState& state)
{
    ladder_->Load(state);
}

void CColPanelDlg::PassLadderMsg(std::span<const uint8_t> record)
{
    ladder_->OnLadderMsg(record);
}

void CColPanelDlg::ShowPlace(int level, int g)
{
    SetText(kLevel, QStringLiteral("第 %1 关").arg(level));
    // A desk number of 0 means the player waits in a queue.
    SetText(kDesk, g == 0 ? QStringLiteral("等 待") : QStringLiteral("第 %1 桌").arg(g));
}

void CColPanelDlg::ResetPanel()
{
    SetText(kLevel, QStringLiteral("第 1 关"));
    SetText(kDesk, QStringLiteral("第 1 桌"));
    ladder_->Reset();
}

QString CColPanelDlg::Text(int id) const
{
    const auto* label = qobject_cast<const QLabel*>(controls_.at(id));
    return label ? label->text() : QString();
}

void CColPanelDlg::SetText(int id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(controls_.at(id)))
        label->setText(text);
}

void CColPanelDlg::accept()
{
    // The dialog is only hidden, never finished, after the owner leaves; reject does nothing, so
    // Escape does not leave.
    owner_->LeaveChallenge();
    hide();
}

void CColPanelDlg::reject() {}

void CColPanelDlg::closeEvent(QCloseEvent* event)
{
    // The window manager's close request is refused; only the exit button hides the panel.
    event->ignore();
}

void CColPanelDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Below the layout width the children keep their last places.
    if (width() >= kLayoutWidth)
        PlaceChildren();
}

void CColPanelDlg::PlaceChildren()
{
    ladder_->setGeometry(kLeftWidth, 0, width() - kLeftWidth, height());
    exit_->move((kLeftWidth - exit_->width()) / 2, height() - exit_->height() - 20);
}
