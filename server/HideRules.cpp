#include "server/HideRules.h"

namespace server {

bool HideRules::Valid(Role, const Choice& choice) const
{
    return InRange(choice.pick);
}

TurnOutcome HideRules::Turn(const Choice& master, const Choice& client)
{
    const std::optional<net::BoutResult> bout = Guess(master.pick, client.pick);
    return {net::HideTurnResult{master.pick, client.pick, Left()}, bout};
}

Choice HideRules::Answer(Role role, const Choice& other, bool win) const
{
    const uint8_t seen = other.pick;
    if (role == Role::Master)
        // A master loses best by hiding where the client looked; a pass loses too.
        return {win ? Beside(seen) : seen, {}};
    // Against a pass the client wins whatever he does.
    return {win ? (seen ? seen : uint8_t{1}) : Beside(seen), {}};
}

Choice HideRules::Any(Role, uint32_t random) const
{
    return {static_cast<uint8_t>(random % game_.choices + 1), {}};
}

} // namespace server
