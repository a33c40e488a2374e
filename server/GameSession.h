#pragma once
// One game at a desk, from the start handshake (21, 22) to its end (27): bouts of
// turns under a family's rules, the server's turn limit, the confirmations between
// bouts, points. It knows two seats and its owner, never a socket, so a common desk
// and a ladder desk run the same session.
#include "server/Alarm.h"
#include "server/DeskServices.h"
#include "server/Rules.h"
#include "server/Seat.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace server {

class SessionOwner {
public:
    virtual ~SessionOwner() = default;
    // Both answered 21: the game runs (22 went to both).
    virtual void GameRunning() = 0;
    // A bout ended (10 went to both, points are counted). Without confirmations the
    // owner decides: NextBout, or End.
    virtual void BoutDecided(const net::BoutResult&) {}
    // The game is over (27 went to whoever stays); the owner retires the session, but
    // not inside this call.
    virtual void GameOver() = 0;
};

class GameSession {
public:
    enum class State { Starting, InBout, BetweenBouts, Over };

    GameSession(const net::GameFacts& game, Seat& master, Seat& client, SessionOwner& owner,
                const DeskServices& services, bool confirmBouts, std::string name);

    State GetState() const { return state_; }
    // From 22 to both until 27.
    bool Running() const { return state_ == State::InBout || state_ == State::BetweenBouts; }

    // 21 to both.
    void Begin();
    // 22 from a seat.
    void Answer(Role role);
    // Whether `role` answered 21 (while starting).
    bool Answered(Role role) const { return answered_[Index(role)]; }
    // 31 or 32; a choice that breaks the rules, or a second one in a turn, is ignored.
    void Choose(Role role, const Choice& choice);
    // 37 or 38, or the turn limit.
    void Pass(Role role);
    // 25 and 26 between bouts.
    void Continue(Role role);
    void Stop(Role role);
    // The next bout at once (for owners without confirmations).
    void NextBout();
    // 27 to both.
    void End();
    // `leaver` goes (desk 9, 6 or a dropped connection): in a running game he pays the
    // forced exit; 27 to the one who stays.
    void Leave(Role leaver);

private:
    Seat& SeatOf(Role role) const { return *seats_[Index(role)]; }
    static size_t Index(Role role) { return role == Role::Master ? 0 : 1; }
    void StartBout(bool first);
    void Take(Role role, const Choice& choice);
    void Decide();
    void TurnLimit();
    void BoutOver(const net::BoutResult& result);
    void Finish();
    void Refuse(Role role, const char* why) const;

    std::array<Seat*, 2> seats_;
    SessionOwner& owner_;
    const DeskServices& services_;
    bool confirmBouts_;
    std::string name_;
    std::unique_ptr<Rules> rules_;
    State state_ = State::Starting;
    std::array<bool, 2> answered_{};
    std::array<std::optional<Choice>, 2> choices_;
    Alarm turnLimit_;
    Alarm confirmWait_;
};

} // namespace server
