#pragma once
// What sets the three duel games apart, one row each: the class named in their error
// texts, their cards, their countdown line, their turn counting and whether their
// cards wait to be shown.
#include <array>
#include <cstdint>

namespace games {

inline constexpr int kMaxDuelCards = 5;

using CardSet = std::array<const char*, kMaxDuelCards>;  // game paths; card k at k - 1

struct DuelGame {
    uint8_t gameType;
    const char* className;
    CardSet masterCards;
    CardSet clientCards;
    // The line of one countdown second for both roles (UTF-8, %1 the seconds); null
    // keeps the lines of the hide-and-guess games.
    const char* countdownLine;
    // After the last turn the next turn is 1 again; otherwise the turn counts on past
    // the bout until the bout-over step puts it back to 1.
    bool turnWraps;
    // The cards are created hidden and shown 63 ms after the desk is known (timer 4);
    // they go home before their pictures load.
    bool cardsShownLater;
};

// The row of duel game `gameType`; null for any other game type.
const DuelGame* FindDuelGame(uint8_t gameType);

} // namespace games
