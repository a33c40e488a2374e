/*
 * Drives one game through the states Starting, InBout, BetweenBouts and Over. Both seats must
 * answer the start before the first bout. Each turn collects one choice per seat: the first is
 * shown to the opponent, and the second makes the family's Rules decide. A turn-limit alarm passes
 * for whoever stays silent. When a bout ends, points are counted, and then either both
 * confirmations are awaited under confirmWait or the owner gets the result. Every ending goes
 * through Finish, which tells the owner.
 */
#include "server/GameSession.h"

#include "server/Cat.h"
#include "server/Log.h"

namespace server {

GameSession::GameSession(const net::GameFacts& game, Seat& master, Seat& client, SessionOwner& owner,
                         const DeskServices& services, bool confirmBouts, std::string name)
    : seats_{&master, &client}, owner_(owner), services_(services), confirmBouts_(confirmBouts),
      name_(std::move(name)), rules_(Rules::Make(game)), turnLimit_(services.clock), confirmWait_(services.clock)
{
}

void GameSession::Refuse(Role role, const char* why) const
{
    LogLine(Cat(name_, ": ignored from seat ", static_cast<int>(role), ": ", why));
}

void GameSession::Begin()
{
    for (Seat* s : seats_)
        s->GameStarting();
}

void GameSession::Answer(Role role)
{
    // Answers outside the start are ignored, and a repeated answer from the same seat changes
    // nothing.
    if (state_ != State::Starting)
        return;
    answered_[Index(role)] = true;
    if (!answered_[0] || !answered_[1])
        return;
    for (Seat* s : seats_)
        s->GameRunning();
    owner_.GameRunning();
    if (confirmBouts_)
        for (Seat* s : seats_)
            s->ConfirmBouts();
    StartBout(true);
}

void GameSession::StartBout(bool first)
{
    state_ = State::InBout;
    rules_->NewBout();
    // Choices left over from the previous bout are dropped.
    choices_ = {};
    for (Seat* s : seats_)
        s->BoutBegins(first);
    // Each turn arms the limit again; the next re-arm is in Decide.
    turnLimit_.Set(services_.options.turnLimit, [this] { TurnLimit(); });
}

void GameSession::Choose(Role role, const Choice& choice)
{
    if (state_ != State::InBout)
        return Refuse(role, "a choice outside a bout");
    if (!rules_->Valid(role, choice))
        return Refuse(role, "a choice that breaks the rules");
    Take(role, choice);
}

void GameSession::Pass(Role role)
{
    if (state_ != State::InBout)
        return Refuse(role, "a pass outside a bout");
    // A pass is the empty Choice and skips Valid.
    Take(role, Choice{});
}

void GameSession::Take(Role role, const Choice& choice)
{
    std::optional<Choice>& mine = choices_[Index(role)];
    if (mine)
        return Refuse(role, "a second choice in one turn");
    mine = choice;
    // The first choice of a turn only goes to the opponent's seat; the second one decides the
    // turn.
    if (!choices_[Index(Other(role))])
        SeatOf(Other(role)).OpponentChose(role, choice);
    else
        Decide();
}

void GameSession::Decide()
{
    const TurnOutcome outcome = rules_->Turn(*choices_[0], *choices_[1]);
    // Choices are cleared before the seats are told, so the next turn starts empty.
    choices_ = {};
    for (Seat* s : seats_)
        s->TurnOver(outcome.result);
    if (outcome.bout)
        BoutOver(*outcome.bout);
    else
        turnLimit_.Set(services_.options.turnLimit, [this] { TurnLimit(); });
}

void GameSession::TurnLimit()
{
    // Passes for whoever sent nothing, announced to nobody: the turn is decided at once.
    for (std::optional<Choice>& c : choices_)
        if (!c)
            c = Choice{};
    Decide();
}

void GameSession::BoutOver(const net::BoutResult& result)
{
    state_ = State::BetweenBouts;
    turnLimit_.Clear();
    // answered_ is reused to collect the confirmations between bouts, so it starts empty here.
    answered_ = {};
    for (Seat* s : seats_)
        s->BoutOver(result);
    const GameOptions& o = services_.options;
    // A drawn bout scores nothing. With the default options the winner gets +10 and the loser -5.
    if (result.masterWon != result.clientWon) {
        const Role winner = result.masterWon ? Role::Master : Role::Client;
        SeatOf(winner).AddPoints(o.pointsWin, 1);
        SeatOf(Other(winner)).AddPoints(-o.pointsLose, 0);
    }
    if (!confirmBouts_) {
        owner_.BoutDecided(result);
        return;
    }
    // If both confirmations do not arrive within confirmWait, the game ends.
    confirmWait_.Set(o.confirmWait, [this] { End(); });
}

void GameSession::NextBout()
{
    if (state_ == State::BetweenBouts) {
        confirmWait_.Clear();
        StartBout(false);
    }
}

void GameSession::Continue(Role role)
{
    if (state_ != State::BetweenBouts || !confirmBouts_)
        return Refuse(role, "a confirmation outside the wait between bouts");
    answered_[Index(role)] = true;
    if (answered_[0] && answered_[1])
        NextBout();
}

void GameSession::Stop(Role role)
{
    if (state_ != State::BetweenBouts)
        return Refuse(role, "a stop outside the wait between bouts");
    End();
}

void GameSession::End()
{
    // Ending an ended game does nothing.
    if (state_ == State::Over)
        return;
    for (Seat* s : seats_)
        s->NoGame();
    Finish();
}

void GameSession::Leave(Role leaver)
{
    if (state_ == State::Over)
        return;
    // The forced-exit cost applies only from the running state on; leaving during the start costs
    // nothing.
    if (Running())
        SeatOf(leaver).AddPoints(-services_.options.pointsForcedExit, 0);
    // Only the seat that stays gets NoGame.
    SeatOf(Other(leaver)).NoGame();
    Finish();
}

void GameSession::Finish()
{
    state_ = State::Over;
    turnLimit_.Clear();
    confirmWait_.Clear();
    owner_.GameOver();
}

} // namespace server
