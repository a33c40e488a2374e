#pragma once
// The desk client of a common room: the one desk at which the user sits. It turns seat
// clicks into seat requests, follows the desk messages the room server sends this user,
// owns the small desk client (and so the game dialog), relays the dialog's game
// messages, and decides what closing the dialog and the end of a bout mean.
#include "roomclient/BigDeskClientBase.h"
#include "roomclient/SmallDeskClient.h"

#include "net/DeskRecord.h"

#include <cstdint>
#include <memory>
#include <span>

class CCommonDeskGroundClient;
class QWidget;

class CCommonDeskClient : public CBigDeskClientBase {
public:
    static constexpr uint8_t kGroup = 1;

    // `maker` gives the game dialogs (the program's when empty).
    explicit CCommonDeskClient(CSmallDeskClient::DialogMaker maker = {});
    ~CCommonDeskClient() override;

    // The view the desk belongs to (it outlives the desk client) and the room's game type.
    void Attach(CCommonDeskGroundClient* view, uint8_t gameType);
    // The user clicked seat `seat` of desk `desk`.
    void SitDown(uint8_t desk, uint8_t group, uint8_t seat);

    void OnRcvMsg(std::span<const uint8_t> record) override;
    void SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length) override;
    void OnSmallDeskClientClose(CSmallDeskClient* client) override;
    void OnSmallDeskClientJuOver(CSmallDeskClient* client) override;

    bool IsSeated() const { return seated_; }
    bool InGame() const { return inGame_; }
    bool ConfirmsBouts() const { return confirmBouts_; }
    uint8_t Desk() const { return desk_; }
    uint8_t Seat() const { return seat_; }
    uint8_t BoutsUntilReminder() const { return boutsUntilReminder_; }
    CSmallDeskClient* SmallDeskClient() const { return small_.get(); }

private:
    void Send(uint8_t id, std::span<const uint8_t> data);
    void OnSeated(const net::ByteReader& data);
    void OnPoints(int32_t points);
    void OnGameStarting();
    // The leave question while a game runs; true when the user leaves (9 is sent).
    bool ConfirmForcedExit();
    void Reset();
    // Where the start and leave dialogs are centred: the game dialog, else the main window.
    const QWidget* Anchor() const;

    CSmallDeskClient::DialogMaker maker_;
    CCommonDeskGroundClient* view_ = nullptr;
    uint8_t gameType_ = 0;
    bool seated_ = false;
    uint8_t desk_ = 0;
    uint8_t group_ = 0;
    uint8_t seat_ = 0;
    bool inGame_ = false;
    bool confirmBouts_ = false;
    uint8_t boutsUntilReminder_ = 1;
    std::unique_ptr<CSmallDeskClient> small_;
};
