#pragma once
// Hide-and-guess (田忌赛马, 情缘, 华容道): the master hides the target at one of three
// positions, the client guesses with 2 chances a bout.
#include "server/ChanceRules.h"

namespace server {

class HideRules : public ChanceRules {
public:
    static constexpr uint8_t kChances = 2;

    explicit HideRules(const net::GameFacts& game) : ChanceRules(game, kChances) {}

    bool Valid(Role role, const Choice& choice) const override;
    TurnOutcome Turn(const Choice& master, const Choice& client) override;
    Choice Answer(Role role, const Choice& other, bool win) const override;
    Choice Any(Role role, uint32_t random) const override;
};

} // namespace server
