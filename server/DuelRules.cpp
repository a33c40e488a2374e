/*
 * Scores duel turns from the game's DuelTable, which is looked up once when the rules are built; a
 * game type with no table makes the constructor throw std::logic_error. Turn keeps both sides'
 * running totals for the bout, and NewBout resets them. After turnsPerBout turns, Turn reports a
 * bout result. Answer searches the cards for one that gives a requested outcome, and Any maps a
 * random number onto a card.
 */
#include "server/DuelRules.h"

#include <stdexcept>

namespace server {

namespace {
const DuelTable& TableOf(const net::GameFacts& game)
{
    const DuelTable* t = DuelTable::Find(game.gameType);
    if (!t)
        throw std::logic_error("a duel game without a rule table");
    return *t;
}
} // namespace

DuelRules::DuelRules(const net::GameFacts& game) : game_(game), table_(TableOf(game)) {}

void DuelRules::NewBout()
{
    turn_ = 0;
    masterTotal_ = clientTotal_ = 0;
}

bool DuelRules::Valid(Role, const Choice& choice) const
{
    return choice.pick >= 1 && choice.pick <= game_.choices;
}

int DuelRules::Outcome(uint8_t master, uint8_t client) const
{
    // A pass is pick 0, and the subtraction scores it: master 0 against client 2 gives 0 - 1 = -1,
    // and two passes give 0.
    if (master == 0 || client == 0)
        return (master != 0) - (client != 0);
    // The table is indexed by card minus one, so master card 2 against client card 1 reads
    // outcome[1][0].
    return table_.outcome[master - 1][client - 1];
}

TurnOutcome DuelRules::Turn(const Choice& master, const Choice& client)
{
    const int o = Outcome(master.pick, client.pick);
    // The turn's winner gets winChange and its loser gets loseChange; a tie changes neither total.
    const int8_t masterChange = o > 0 ? table_.winChange : o < 0 ? table_.loseChange : 0;
    const int8_t clientChange = o < 0 ? table_.winChange : o > 0 ? table_.loseChange : 0;
    masterTotal_ = static_cast<int8_t>(masterTotal_ + masterChange);
    clientTotal_ = static_cast<int8_t>(clientTotal_ + clientChange);
    TurnOutcome out{net::DuelTurnResult{static_cast<int8_t>(master.pick), static_cast<int8_t>(client.pick), masterChange,
                                        clientChange, masterTotal_, clientTotal_},
                    std::nullopt};
    // Equal totals leave both flags false, so the bout goes to nobody.
    if (++turn_ >= game_.turnsPerBout)
        out.bout = net::BoutResult{masterTotal_ > clientTotal_, clientTotal_ > masterTotal_};
    return out;
}

Choice DuelRules::Answer(Role role, const Choice& other, bool win) const
{
    // The wanted value is seen from the master. A client asking to win wants -1, and a master
    // asking to lose wants -1 as well. When no card gives it, the answer is a pass.
    const int wanted = (role == Role::Master) == win ? 1 : -1;
    for (uint8_t k = 1; k <= game_.choices; ++k) {
        const int o = role == Role::Master ? Outcome(k, other.pick) : Outcome(other.pick, k);
        if (o == wanted)
            return {k, {}};
    }
    return {};
}

Choice DuelRules::Any(Role, uint32_t random) const
{
    // The result always lies in 1..choices; random 7 with 3 choices gives 7 % 3 + 1 = 2.
    return {static_cast<uint8_t>(random % game_.choices + 1), {}};
}

} // namespace server
