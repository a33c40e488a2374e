#pragma once
// The rule table of one duel game, as data: which master card beats which client card
// and what a turn is worth to its winner and its loser.
#include <array>
#include <cstdint>

namespace server {

struct DuelTable {
    static constexpr int kMaxCards = 5;

    uint8_t gameType;
    int8_t winChange;
    int8_t loseChange;
    // [master card - 1][client card - 1]: 1 the master wins the turn, -1 the client, 0 nobody.
    std::array<std::array<int8_t, kMaxCards>, kMaxCards> outcome;

    // The table of duel game `gameType`; null for any other game.
    static const DuelTable* Find(uint8_t gameType);
};

} // namespace server
