#pragma once
// One desk: its seats, its game session and its state. Two players seated start a
// game; leaving frees a seat, and leaving a running game costs the leaver points. A
// player who does not answer 21 within the confirmation wait is taken off his seat, so
// nobody holds his opponent in the start for ever. The desk tells the room around it
// through its host, and its players through their seats.
#include "server/Alarm.h"
#include "server/GameSession.h"
#include "server/Seat.h"

#include "net/DeskRecord.h"
#include "net/RecordView.h"

#include <array>
#include <memory>

namespace server {

class DeskHost {
public:
    virtual ~DeskHost() = default;
    virtual void SeatTaken(uint8_t desk, uint8_t seat, const net::SeatEntry& entry) = 0;
    virtual void SeatFreed(uint8_t desk, uint8_t seat) = 0;
    virtual void GameStarted(uint8_t desk) = 0;
    virtual void GameEnded(uint8_t desk) = 0;
    // Who sits at `seat` did not answer 21 in time: the host takes him off as when he
    // leaves outside a game (Leave comes back to the desk).
    virtual void Unanswered(uint8_t desk, uint8_t seat) = 0;
    // A bout of a game without confirmations ended (a ladder game): the host goes on
    // with NextBout or ends the game, but not inside this call's session frame.
    virtual void BoutDecided(uint8_t, const net::BoutResult&) {}
};

class Desk : private SessionOwner {
public:
    enum class State { NoGame, Starting, InBout, BetweenBouts };
    // A common desk confirms bouts and shows its state in the common desk list; a
    // ladder desk plays on without confirmations and shows it in the ladder state.
    enum class Kind { Common, Ladder };
    static constexpr uint8_t kMaxSeats = 3;

    // `game` null: a desk without a game of its own (three seats, game type 5).
    Desk(uint8_t number, uint8_t seats, const net::GameFacts* game, DeskHost& host, const DeskServices& services,
         std::string name, Kind kind = Kind::Common);
    ~Desk() override;

    uint8_t Number() const { return number_; }
    State GetState() const;
    bool InGame() const { return session_ && session_->Running(); }
    // Who sits at `seat` (1-based); null when free or out of range.
    Seat* At(uint8_t seat) const;
    net::DeskRecord Record() const;
    const net::GameFacts* Game() const { return game_; }

    // False when the seat is out of range or taken. The sitter gets 2, the room hears
    // of him, an opponent gets game message 1; a second player starts a game.
    bool Sit(Seat& who, uint8_t seat);
    // Desk 6 (outside a game), desk 9 and a dropped connection: the seat is freed.
    void Leave(uint8_t seat);

    // What the players of a game send, by seat; anything out of place is ignored.
    void Answer(uint8_t seat);
    void Choose(uint8_t seat, const Choice& choice);
    void Pass(uint8_t seat);
    void Continue(uint8_t seat);
    void Stop(uint8_t seat);
    // A game message record from `seat` (31/32 a choice, 37/38 a pass); anything
    // else, or from a seat not in a game, is ignored and logged.
    void OnGameMsg(uint8_t seat, const net::RecordView& record);
    // For the host of a game without confirmations, after BoutDecided.
    void NextBout();
    void EndGame();

private:
    void GameRunning() override;
    void BoutDecided(const net::BoutResult& result) override;
    void GameOver() override;
    void StartWaitOver();
    // The session of a game the seat plays in, after the last one is let go.
    GameSession* Playing(uint8_t seat);
    static Role RoleOf(uint8_t seat) { return seat == 1 ? Role::Master : Role::Client; }

    uint8_t number_;
    uint8_t seats_;
    const net::GameFacts* game_;
    DeskHost& host_;
    const DeskServices& services_;
    std::string name_;
    Kind kind_;
    std::array<Seat*, kMaxSeats> at_{};
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<GameSession> spent_;  // ended inside its own call; let go later
    bool announced_ = false;              // room message 51 went out for this game
    Alarm startWait_;
};

} // namespace server
