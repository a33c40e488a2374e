/*
 * Stands between a big desk client and one game dialog. Create builds the dialog for the game type
 * through the maker. The setters and PassMsg reach the dialog only while it exists, and the
 * dialog's relay, close and bout-end calls go up to the owner tagged with the small desk number.
 */
#include "roomclient/SmallDeskClient.h"

#include "platform/MessageBoxes.h"
#include "roomclient/BigDeskClientBase.h"
#include "roomclient/games/GameDialogs.h"

// An empty maker falls back to MakeGameDialog, so every instance has a maker to call.
CSmallDeskClient::CSmallDeskClient(DialogMaker maker)
    : maker_(maker ? std::move(maker) : DialogMaker(MakeGameDialog))
{
}

CSmallDeskClient::~CSmallDeskClient()
{
    ReleaseDialog();
}

void CSmallDeskClient::ReleaseDialog()
{
    if (!dialog_)
        return;
    // The dialog stops hearing its timers and its owner at once; the object itself
    // goes when control is back in the event loop.
    dialog_->Dismiss();
    dialog_->deleteLater();
    dialog_ = nullptr;
}

void CSmallDeskClient::Create(CBigDeskClientBase* owner, uint8_t smallDeskNumber, uint8_t gameType)
{
    owner_ = owner;
    smallDeskNumber_ = smallDeskNumber;
    gameType_ = gameType;
    // Create may run again: the previous dialog is released first, and an unknown game type leaves
    // the desk without a dialog while keeping the owner and numbers.
    ReleaseDialog();
    const net::GameFacts* game = net::FindGame(gameType);
    std::unique_ptr<CPureGameClientBase> dialog = game ? maker_(*game) : nullptr;
    if (!dialog) {
        platform::MessageBox(QStringLiteral("CSmallDeskClient::Create[未知道的类型]"));
        return;
    }
    // Ownership leaves the unique_ptr here; ReleaseDialog ends it through deleteLater.
    dialog_ = dialog.release();
    // Shown before the role and the desk are known: OnInitDialog runs first.
    dialog_->Create();
    dialog_->show();
}

void CSmallDeskClient::SetSeatInfo(uint8_t seat, const net::PlayerRecord& record)
{
    if (dialog_)
        dialog_->SetSeatInfo(seat, record);
}

void CSmallDeskClient::SetDeskInfo(const net::DeskRecord& desk)
{
    if (dialog_)
        dialog_->SetDeskInfo(this, desk);
}

void CSmallDeskClient::PassMsg(std::span<const uint8_t> record)
{
    if (dialog_)
        dialog_->RcvMsg(record);
}

void CSmallDeskClient::SetPoints(int32_t points)
{
    if (dialog_)
        dialog_->SetPoints(points);
}

void CSmallDeskClient::RelayMsg(const uint8_t* msg, uint16_t length)
{
    // Without an owner, relayed messages and the close and bout-end notices are dropped.
    if (owner_)
        owner_->SendTransMsg(smallDeskNumber_, msg, length);
}

void CSmallDeskClient::NotifyClose()
{
    if (owner_)
        owner_->OnSmallDeskClientClose(this);
}

void CSmallDeskClient::NotifyJuOver()
{
    if (owner_)
        owner_->OnSmallDeskClientJuOver(this);
}
