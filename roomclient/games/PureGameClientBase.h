#pragma once
// The base of the nine game dialogs: the scoreboard, the hidden system message box,
// the 180-second countdown, turn marks and bout results, the handling of the game
// messages every game shares, and the three timers. A game adds its own pictures,
// picks, turn result (message 35), turn step (timer 1) and bout-over step (timer 2).
// The dialog talks only to its owner; it never ends or destroys itself.
#include "net/ByteReader.h"
#include "net/DeskRecord.h"
#include "net/Games.h"
#include "net/PlayerRecord.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>

class CGameDialogOwner;
class CMyStatic;

class CPureGameClientBase : public QDialog {
    Q_OBJECT
public:
    // Controls every game template has.
    enum : int {
        IDC_OPPONENT_NAME = 1010,
        IDC_MY_NAME = 1011,
        IDC_BOUT = 1020,
        IDC_POINTS = 1021,
        IDC_COUNTDOWN = 1029,
        IDC_SYSTEM_MSG = 1040,
        IDC_MASTER_NAME = 1017,
        IDC_CLIENT_NAME = 1018,
        IDC_MASTER_RESULT = 1028,
        IDC_CLIENT_RESULT = 1025,
        // The role buttons of the hide-and-guess and find games.
        IDC_MASTER_BUTTON = 1030,
        IDC_CLIENT_BUTTON = 1031,
        // The reveal marker of 华容道 and 情缘: a GIF control in push-button style.
        IDC_REVEAL_GIF = 1099,
    };
    static constexpr std::array<int, 3> kMasterMarks{1019, 1026, 1027};
    static constexpr std::array<int, 3> kClientMarks{1022, 1023, 1024};
    static constexpr int32_t kCountdownSeconds = 180;

    // `className` names the game in its error texts ("CPureClientTJSM").
    CPureGameClientBase(const net::GameFacts& game, const char* className);
    ~CPureGameClientBase() override;

    // Builds the dialog from the game's template and runs OnInitDialog; not shown yet.
    void Create();

    virtual void SetSeatInfo(uint8_t role, net::PlayerRecord record);
    // Games: the base part, then ResetGame, their set-up and RefreshPlayers.
    virtual void SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk);
    // `relayed` is desk message 20 as the desk client received it (room message 100):
    // the game message id at 16, its data from 24. Games dispatch with DispatchGameMsg.
    virtual void RcvMsg(std::span<const uint8_t> relayed);
    virtual void SendMsg(const uint8_t* msg, uint16_t length);
    // The turn and bout counts and the opponent; games: the base part, then their own fields.
    virtual void ResetGame();
    virtual void SetPoints(int32_t points);

    bool IsMaster() const { return isMaster_ != 0; }

    // The owner lets go of the dialog before deleting it: no timer fires and no request
    // reaches the owner any more, and the window goes.
    void Dismiss();

    const net::GameFacts& Game() const { return game_; }
    const char* ClassName() const { return className_; }
    QWidget* Control(int id) const;
    CMyStatic* Label(int id) const;

protected:
    virtual void OnInitDialog();
    // The game message dispatch every game shares.
    void DispatchGameMsg(std::span<const uint8_t> relayed);

    // The game's own steps.
    virtual void OnTurnResult(const net::ByteReader& data) = 0;  // message 35
    virtual void TurnStep() = 0;                                 // timer 1
    virtual void BoutOver() = 0;                                 // timer 2
    // The game puts its items back to the start of a turn (first step of RefreshPlayers).
    virtual void ResetArrangement() {}
    // Clears the marks of the bout (messages 2, 6, 7); duel games clear their scores.
    virtual void ClearBoutMarks() { ClearTurnMarks(); }
    // The line of one countdown second.
    virtual QString CountdownLine(int32_t seconds) const;

    void RefreshPlayers();
    void AddSystemMsg(const QString& text);
    void StartCountdown();
    void StopCountdown();
    void ShowTurnMarks(uint8_t hidden, uint8_t guessed);
    void ClearTurnMarks();
    void ShowBoutResult();
    void ShowBoutLabel();
    void ShowPoints(int32_t points);
    // Builds game message `id` with `data` and sends it, when it could be built.
    void SendGameMsg(uint8_t id, std::span<const uint8_t> data = {});
    // The owner is told that the bout is over (end of the bout-over step).
    void NotifyBoutOver();
    // Timer `id` of this dialog (1 turn step, 2 bout over, 3 countdown, others the game's).
    void SetTimer(int id, uint32_t periodMs);
    void KillTimer(int id);
    virtual void OnTimer(int id);
    uint8_t OpponentSeat() const { return IsMaster() ? 1 : 0; }

    void accept() override;  // Enter
    void reject() override;  // Esc
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // State in this order, as every game holds it.
    CGameDialogOwner* owner_ = nullptr;
    net::DeskRecord desk_;
    QPixmap background_;
    uint8_t turnsPerBout_ = 0;
    uint8_t turn_ = 0;
    uint16_t bout_ = 0;
    uint8_t mayChoose_ = 0;
    int32_t countdown_ = kCountdownSeconds;
    uint8_t countdownRunning_ = 0;
    uint8_t role_ = 0;
    uint8_t isMaster_ = 0;
    net::PlayerRecord me_;
    net::PlayerRecord opponent_;
    std::array<uint8_t, 3> boutResult_{};

private:
    void OnCancel();
    void CountdownTick();
    void OnPlayerEntered(const net::ByteReader& data);
    void OnPlayerLeft(const net::ByteReader& data);
    void OnBoutStart();
    void OnBoutOverMsg(const net::ByteReader& data);
    void OnMasterSelected();
    void OnClientSelected();
    void ApplyStaticColours();
    void SetLabel(int id, const QString& text);

    const net::GameFacts& game_;
    const char* className_;
    std::map<int, QWidget*> controls_;
    std::set<int> timers_;
};
