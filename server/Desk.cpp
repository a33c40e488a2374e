/*
 * Keeps a desk's seat pointers and at most one GameSession, made when seats 1 and 2 are both
 * filled and the game is known; seat 3 never plays. Player calls go by seat through Playing. A
 * session that ended inside its own call waits in spent_ and is freed at the next Sit, Leave or
 * seat message, so it is not destroyed while its frame runs. A start alarm reports seats that have
 * not answered to the host. GameRunning clears that alarm, and GameOver announces the end only if
 * the start went out.
 */
#include "server/Desk.h"

#include "server/Cat.h"
#include "server/Log.h"

#include "net/MsgIds.h"

#include <vector>

namespace server {

Desk::Desk(uint8_t number, uint8_t seats, const net::GameFacts* game, DeskHost& host, const DeskServices& services,
           std::string name, Kind kind)
    : number_(number), seats_(seats), game_(game), host_(host), services_(services), name_(std::move(name)), kind_(kind),
      startWait_(services.clock)
{
}

Desk::~Desk() = default;

Desk::State Desk::GetState() const
{
    // After GameOver session_ is null, so an ended game reads as NoGame, and Over maps the same
    // way.
    if (!session_)
        return State::NoGame;
    switch (session_->GetState()) {
    case GameSession::State::Starting:
        return State::Starting;
    case GameSession::State::InBout:
        return State::InBout;
    case GameSession::State::BetweenBouts:
        return State::BetweenBouts;
    case GameSession::State::Over:
        break;
    }
    return State::NoGame;
}

Seat* Desk::At(uint8_t seat) const
{
    return seat >= 1 && seat <= seats_ ? at_[seat - 1] : nullptr;
}

net::DeskRecord Desk::Record() const
{
    net::DeskRecord r;
    // Only the first seats_ entries are read; a common desk reports play in commonState, a ladder
    // desk in ladderState.
    for (uint8_t s = 0; s < seats_; ++s)
        if (at_[s])
            r.seats[s] = at_[s]->Occupant();
    (kind_ == Kind::Common ? r.commonState : r.ladderState) = InGame() ? 1 : 0;
    return r;
}

bool Desk::Sit(Seat& who, uint8_t seat)
{
    // The session kept by GameOver has returned from its call by now.
    spent_.reset();
    if (seat < 1 || seat > seats_ || at_[seat - 1])
        return false;
    at_[seat - 1] = &who;
    who.Seated(Record());
    host_.SeatTaken(number_, seat, who.Occupant());
    // A desk without a game, or seat 3, only seats the player.
    if (!game_ || seat > 2)
        return true;
    // 2 - seat picks the other player's index: seat 1 gives at_[1], seat 2 gives at_[0].
    Seat* opponent = at_[2 - seat];
    if (!opponent)
        return true;
    opponent->OpponentEntered(who.Occupant());
    // A further sitting while a session exists starts no second game; at_[0] plays master and
    // at_[1] client.
    if (!session_) {
        session_ = std::make_unique<GameSession>(*game_, *at_[0], *at_[1], static_cast<SessionOwner&>(*this), services_,
                                                 kind_ == Kind::Common,
                                                 Cat(name_, " desk ", static_cast<int>(number_)));
        session_->Begin();
        // StartWaitOver checks that the game is still starting, so an alarm that outlives the
        // start does nothing.
        startWait_.Set(services_.options.confirmWait, [this] { StartWaitOver(); });
    }
    return true;
}

void Desk::Leave(uint8_t seat)
{
    spent_.reset();
    Seat* leaver = At(seat);
    if (!leaver)
        return;
    if (session_ && seat <= 2) {
        // Read before Leave, which can end the game.
        const bool running = session_->Running();
        session_->Leave(RoleOf(seat));
        if (running)
            LogLine(Cat(name_, " desk ", static_cast<int>(number_), ": seat ", static_cast<int>(seat), " left a game"));
    }
    // The session is told before the pointer is cleared, while the seat can still be reached.
    at_[seat - 1] = nullptr;
    host_.SeatFreed(number_, seat);
    if (seat <= 2)
        if (Seat* stays = at_[2 - seat])
            stays->OpponentLeft(RoleOf(seat));
}

void Desk::StartWaitOver()
{
    if (!session_ || session_->GetState() != GameSession::State::Starting)
        return;
    // Silent seats are collected first: Unanswered leads back to Leave, which can end the session
    // and null session_ before a second Answered call.
    std::vector<uint8_t> silent;
    for (uint8_t seat = 1; seat <= 2; ++seat)
        if (!session_->Answered(RoleOf(seat)))
            silent.push_back(seat);
    for (const uint8_t seat : silent) {
        LogLine(Cat(name_, " desk ", static_cast<int>(number_), ": seat ", static_cast<int>(seat),
                    " did not answer the start in time"));
        host_.Unanswered(number_, seat);
    }
}

void Desk::GameRunning()
{
    startWait_.Clear();
    announced_ = true;
    host_.GameStarted(number_);
}

void Desk::BoutDecided(const net::BoutResult& result)
{
    host_.BoutDecided(number_, result);
}

void Desk::NextBout()
{
    if (session_)
        session_->NextBout();
}

void Desk::EndGame()
{
    if (session_)
        session_->End();
}

void Desk::GameOver()
{
    // Called from inside the session, so it is moved to spent_ rather than destroyed.
    spent_ = std::move(session_);
    startWait_.Clear();
    // A game that never ran was never announced.
    if (announced_)
        host_.GameEnded(number_);
    announced_ = false;
}

GameSession* Desk::Playing(uint8_t seat)
{
    spent_.reset();
    // Seat 3, or any seat when no session exists, gets null.
    if (!session_ || seat < 1 || seat > 2) {
        LogLine(Cat(name_, " desk ", static_cast<int>(number_), ": ignored a game message from a seat not in a game"));
        return nullptr;
    }
    return session_.get();
}

void Desk::OnGameMsg(uint8_t seat, const net::RecordView& record)
{
    GameSession* s = Playing(seat);
    if (!s || !game_)
        return;
    const Role role = RoleOf(seat);
    // Seat 1 accepts only the master's choice and timeout, and seat 2 only the client's; a timeout
    // becomes a pass.
    const uint8_t choiceId = role == Role::Master ? net::GameMsg::MasterChoice : net::GameMsg::ClientChoice;
    const uint8_t timedOutId = role == Role::Master ? net::GameMsg::MasterTimedOut : net::GameMsg::ClientTimedOut;
    if (record.Id() == timedOutId)
        return s->Pass(role);
    const std::string from = Cat(name_, " desk ", static_cast<int>(number_), ": ignored ");
    if (record.Id() != choiceId)
        return LogLine(Cat(from, "game message ", static_cast<int>(record.Id()), " from seat ", static_cast<int>(seat)));
    // Only the size is checked here; the session's rules check the ranges.
    const std::optional<Choice> choice = Choice::Decode(*game_, role, record.Data());
    if (!choice)
        return LogLine(Cat(from, "a choice of the wrong size"));
    s->Choose(role, *choice);
}

void Desk::Answer(uint8_t seat)
{
    if (GameSession* s = Playing(seat))
        s->Answer(RoleOf(seat));
}

void Desk::Choose(uint8_t seat, const Choice& choice)
{
    if (GameSession* s = Playing(seat))
        s->Choose(RoleOf(seat), choice);
}

void Desk::Pass(uint8_t seat)
{
    if (GameSession* s = Playing(seat))
        s->Pass(RoleOf(seat));
}

void Desk::Continue(uint8_t seat)
{
    if (GameSession* s = Playing(seat))
        s->Continue(RoleOf(seat));
}

void Desk::Stop(uint8_t seat)
{
    if (GameSession* s = Playing(seat))
        s->Stop(RoleOf(seat));
}

} // namespace server
