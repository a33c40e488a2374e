/*
 * Holds the default virtual handlers of a desk client, each only showing a message box that names
 * the interface, and the static helpers that derived clients share. These helpers prefix bytes
 * with desk and sub-channel and send them through the view with a pause after each, build desk
 * records, and show the start notice and the leave question over the right window.
 */
#include "roomclient/BigDeskClientBase.h"

#include "roomclient/GameDeskGroundClient.h"
#include "roomclient/GameStartDlg.h"
#include "roomclient/LeaveDlg.h"
#include "roomclient/SmallDeskClient.h"
#include "roomclient/games/PureGameClientBase.h"

#include "net/MsgRecord.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"

#include <vector>

void CBigDeskClientBase::OnRcvMsg(std::span<const uint8_t>)
{
    // The base only complains; a derived client that gets room messages must override this.
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnRcvMsg"));
}

void CBigDeskClientBase::SendTransMsg(uint8_t, const uint8_t*, uint16_t)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::SendTransMsg"));
}

void CBigDeskClientBase::OnSmallDeskClientClose(CSmallDeskClient*)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientClose"));
}

void CBigDeskClientBase::OnSmallDeskClientJuOver(CSmallDeskClient*)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientJuOver"));
}

void CBigDeskClientBase::SendDeskBytes(CGameDeskGroundClient& view, uint8_t desk, uint8_t subChannel,
                                       std::span<const uint8_t> bytes)
{
    // The desk and sub-channel bytes come first, then the bytes unchanged.
    std::vector<uint8_t> deskBytes{desk, subChannel};
    deskBytes.insert(deskBytes.end(), bytes.begin(), bytes.end());
    view.SendTransMsg(deskBytes.data(), static_cast<uint16_t>(deskBytes.size()));
    // Every send is followed by the same kSendPause sleep, whatever its size.
    platform::clock().Sleep(kSendPause);
}

void CBigDeskClientBase::SendDeskMsg(CGameDeskGroundClient& view, uint8_t desk, uint8_t id,
                                     std::span<const uint8_t> data)
{
    // Build returns an empty record when the data exceeds kMaxDataLength, and then nothing is sent
    // and no pause is taken.
    const net::MsgRecord record = net::MsgRecord::Build(id, data);
    if (!record.Empty())
        SendDeskBytes(view, desk, 0, record.Bytes());
}

void CBigDeskClientBase::ShowStartNotice(const QWidget* over)
{
    // The notice is created modeless and is neither kept nor deleted here.
    auto* notice = new CGameStartDlg(over);
    notice->SetMode(CGameStartDlg::kStart);
    notice->Create();
}

bool CBigDeskClientBase::AskForcedExit(const QWidget* over)
{
    // A modal dialog on the stack; its result is read only after DoModal returns.
    CLeaveDlg question(over);
    question.DoModal();
    return question.GetResult() == CLeaveDlg::kForcedExit;
}

const QWidget* CBigDeskClientBase::DialogAnchor(const CSmallDeskClient* small, const QWidget* fallback)
{
    // The game dialog is used only when there is a small desk client and it has one.
    if (small && small->GameDialog())
        return small->GameDialog();
    return fallback;
}
