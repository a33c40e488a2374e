#pragma once
// Find (三打白骨精, 三笑, 诺曼底登陆): the master arranges four items, the game's target
// among them; the client picks a position with 3 chances a bout.
#include "server/ChanceRules.h"

namespace server {

class FindRules : public ChanceRules {
public:
    static constexpr uint8_t kChances = 3;

    explicit FindRules(const net::GameFacts& game) : ChanceRules(game, kChances) {}

    bool Valid(Role role, const Choice& choice) const override;
    TurnOutcome Turn(const Choice& master, const Choice& client) override;
    Choice Answer(Role role, const Choice& other, bool win) const override;
    Choice Any(Role role, uint32_t random) const override;

private:
    // Items 1 to 4 with the target item at `target`.
    Choice Arranged(uint8_t target) const;
};

} // namespace server
