#pragma once
// A small game on the base, for tests only: its turn result shows the turn marks of a
// hide-and-guess result and starts timer 1, its steps count themselves, and its
// bout-over step hands back to the owner and then still writes its own state.
#include "roomclient/games/PureGameClientBase.h"

#include "net/HideTurnResult.h"
#include "roomclient/games/FamilyTraits.h"

#include <cstdint>
#include <span>
#include <vector>

class CTestGame : public CPureGameClientBase {
public:
    explicit CTestGame(uint8_t gameType = 1) : CPureGameClientBase(*net::FindGame(gameType), "CTestGame") {}

    void SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk) override
    {
        CPureGameClientBase::SetDeskInfo(owner, desk);
        ResetGame();
        RefreshPlayers();
    }
    void RcvMsg(std::span<const uint8_t> relayed) override { DispatchGameMsg(relayed); }

    bool MayChoose() const { return mayChoose_ != 0; }
    uint16_t Bout() const { return bout_; }
    uint8_t Turn() const { return turn_; }
    int32_t Countdown() const { return countdown_; }
    bool CountdownRunning() const { return countdownRunning_ != 0; }
    const net::DeskRecord& Desk() const { return desk_; }
    const net::PlayerRecord& Opponent() const { return opponent_; }
    void StopTheCountdown() { StopCountdown(); }

    int turnSteps = 0;
    int boutOvers = 0;

protected:
    void OnTurnResult(const net::ByteReader& data) override
    {
        const auto result = net::HideTurnResult::Decode(data);
        SetTimer(1, games::TurnTimerPeriod(Game().family));
        ShowTurnMarks(result.hidden, result.guessed);
    }
    void TurnStep() override
    {
        KillTimer(1);
        ++turnSteps;
    }
    void BoutOver() override
    {
        KillTimer(2);
        NotifyBoutOver();
        // The owner may have let go of this dialog meanwhile: it must still be alive.
        ++boutOvers;
        turn_ = 1;
    }
};
