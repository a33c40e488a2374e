#pragma once
// Duel (草船借箭, 武松打虎, 幸福守则): both play a card a turn, five turns a bout; the
// game's table scores each turn, a pass loses it, the higher total wins the bout and
// equal totals give it to nobody.
#include "server/DuelTable.h"
#include "server/Rules.h"

namespace server {

class DuelRules : public Rules {
public:
    explicit DuelRules(const net::GameFacts& game);

    void NewBout() override;
    bool Valid(Role role, const Choice& choice) const override;
    TurnOutcome Turn(const Choice& master, const Choice& client) override;
    Choice Answer(Role role, const Choice& other, bool win) const override;
    Choice Any(Role role, uint32_t random) const override;

private:
    // Who wins the turn, seen from the master: 1, -1 or 0; a pass loses.
    int Outcome(uint8_t master, uint8_t client) const;

    const net::GameFacts& game_;
    const DuelTable& table_;
    uint8_t turn_ = 0;
    int8_t masterTotal_ = 0;
    int8_t clientTotal_ = 0;
};

} // namespace server
