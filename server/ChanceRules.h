#pragma once
// What hide-and-guess and find share: the client has a number of chances per bout to
// hit the master's position. A hit, or a master who passed (position 0), wins the bout
// for the client at once; a miss costs a chance; with none left the master wins.
#include "server/Rules.h"

namespace server {

class ChanceRules : public Rules {
public:
    void NewBout() override { left_ = chances_; }

protected:
    ChanceRules(const net::GameFacts& game, uint8_t chances) : game_(game), chances_(chances), left_(chances) {}

    // Counts the guess; the bout result when it decided the bout.
    std::optional<net::BoutResult> Guess(uint8_t hidden, uint8_t guessed);
    uint8_t Left() const { return left_; }
    bool InRange(uint8_t position) const { return position >= 1 && position <= game_.choices; }
    // Another position than `position` (which may be 0).
    uint8_t Beside(uint8_t position) const { return static_cast<uint8_t>(position % game_.choices + 1); }

    const net::GameFacts& game_;

private:
    uint8_t chances_;
    uint8_t left_;
};

} // namespace server
