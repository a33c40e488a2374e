/*
 * Counts down the client's chances per miss, and decides the bout on a hit, a pass or the last
 * miss.
 */
#include "server/ChanceRules.h"

namespace server {

std::optional<net::BoutResult> ChanceRules::Guess(uint8_t hidden, uint8_t guessed)
{
    if (hidden == 0 || guessed == hidden)
        return net::BoutResult{0, 1};
    if (left_ > 0)
        --left_;
    if (left_ == 0)
        return net::BoutResult{1, 0};
    return std::nullopt;
}

} // namespace server
