#pragma once
// The desk client of a challenge room: the player's climb up the ladder behind one
// entry desk. It joins, follows its placements, queue waits and the ladder's changes
// (shown on its panel), owns the small desk client of the ladder desk it plays at, and
// ends the climb on a loss, on passing every level, on the exit button or when the
// game dialog closes.
#include "roomclient/BigDeskClientBase.h"
#include "roomclient/ColPanelOwner.h"
#include "roomclient/SmallDeskClient.h"

#include "net/DeskRecord.h"
#include "net/Ladder.h"

#include <cstdint>
#include <memory>
#include <span>

class CColDeskGroundClient;
class CColPanelDlg;

class CColDeskClient : public CBigDeskClientBase, public CColPanelOwner {
public:
    // `maker` gives the game dialogs (the program's when empty).
    explicit CColDeskClient(CSmallDeskClient::DialogMaker maker = {});
    ~CColDeskClient() override;

    // The view (it outlives the desk client) and the room's ladder kind; makes the panel, hidden.
    void Attach(CColDeskGroundClient* view, uint8_t ladderKind);
    // The user clicked entry desk `desk`.
    void EnterDesk(uint8_t desk);

    void OnRcvMsg(std::span<const uint8_t> record) override;
    void SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length) override;
    void OnSmallDeskClientClose(CSmallDeskClient* client) override;
    void OnSmallDeskClientJuOver(CSmallDeskClient* client) override;
    void LeaveChallenge() override;

    bool IsJoined() const { return joined_; }
    bool InGame() const { return inGame_; }
    uint8_t EntryDesk() const { return entryDesk_; }
    uint8_t Level() const { return level_; }
    uint8_t DeskOfLevel() const { return deskOfLevel_; }
    uint8_t QueuePlace() const { return queuePlace_; }
    CColPanelDlg* Panel() const { return panel_.get(); }
    CSmallDeskClient* SmallDeskClient() const { return small_.get(); }

private:
    void Send(uint8_t id, std::span<const uint8_t> data = {});
    // Join tag, level, desk of the level, seat: the place the player's messages carry.
    void SendAtPlace(uint8_t id);
    void OnJoined(const net::ByteReader& data);
    void OnPlaced(const net::ByteReader& data);
    void OnQueued(const net::ByteReader& data);
    // The climb is over (lost, passed, dialog closed): nothing joined, panel reset and hidden.
    void EndClimb();
    void ResetPlace();
    // Where the start and leave dialogs are centred: the game dialog, else the main window.
    const QWidget* Anchor() const;

    CSmallDeskClient::DialogMaker maker_;
    CColDeskGroundClient* view_ = nullptr;
    net::Ladder ladder_{0};
    uint8_t ladderKind_ = 0;
    bool joined_ = false;
    uint8_t entryDesk_ = 0;
    uint8_t joinTag_ = 0;
    uint8_t level_ = 0;
    uint8_t deskOfLevel_ = 0;
    uint8_t seat_ = 0;
    bool inGame_ = false;
    bool confirmBouts_ = false;
    uint8_t queuePlace_ = 0;
    std::unique_ptr<CColPanelDlg> panel_;
    std::unique_ptr<CSmallDeskClient> small_;
};
