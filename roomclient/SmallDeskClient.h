#pragma once
// The small desk the user plays at: it makes the game dialog of the desk's game type,
// passes the desk client's information and relayed game messages down to it, and the
// dialog's requests up to the desk client, with the small desk number as sub-channel.
// It decides nothing itself.
#include "net/DeskRecord.h"
#include "net/Games.h"
#include "net/PlayerRecord.h"
#include "roomclient/games/GameDialogOwner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class CBigDeskClientBase;
class CPureGameClientBase;

class CSmallDeskClient : public CGameDialogOwner {
public:
    using DialogMaker = std::function<std::unique_ptr<CPureGameClientBase>(const net::GameFacts&)>;

    // `maker` gives the dialog object of a game; the program's is MakeGameDialog.
    explicit CSmallDeskClient(DialogMaker maker = {});
    // The dialog goes with this object, but only once the handler that may have led
    // here has returned: a dialog's close request or bout end can end in this delete.
    ~CSmallDeskClient() override;
    CSmallDeskClient(const CSmallDeskClient&) = delete;
    CSmallDeskClient& operator=(const CSmallDeskClient&) = delete;

    void Create(CBigDeskClientBase* owner, uint8_t smallDeskNumber, uint8_t gameType);
    void SetSeatInfo(uint8_t seat, const net::PlayerRecord& record);
    void SetDeskInfo(const net::DeskRecord& desk);
    // Room message 100 carrying desk message 20; the record stays the caller's.
    void PassMsg(std::span<const uint8_t> record);
    void SetPoints(int32_t points);

    void RelayMsg(const uint8_t* msg, uint16_t length) override;
    void NotifyClose() override;
    void NotifyJuOver() override;

    CPureGameClientBase* GameDialog() const { return dialog_; }
    uint8_t SmallDeskNumber() const { return smallDeskNumber_; }
    uint8_t GameType() const { return gameType_; }

private:
    void ReleaseDialog();

    CBigDeskClientBase* owner_ = nullptr;
    uint8_t smallDeskNumber_ = 0;
    uint8_t gameType_ = 0;
    CPureGameClientBase* dialog_ = nullptr;  // owned; deleted later, see the destructor
    DialogMaker maker_;
};
