#include "server/FindRules.h"

#include <algorithm>

namespace server {

namespace {
// A master who passed arranged nothing: the items lie in their own order.
constexpr std::array<uint8_t, 4> kUnmoved{1, 2, 3, 4};
} // namespace

bool FindRules::Valid(Role role, const Choice& choice) const
{
    if (role == Role::Client)
        return InRange(choice.pick);
    const net::FindChoice& a = choice.arrangement;
    std::array<uint8_t, 4> sorted = a.items;
    std::sort(sorted.begin(), sorted.end());
    return InRange(a.target) && choice.pick == a.target && sorted == kUnmoved && a.items[a.target - 1] == game_.targetItem;
}

TurnOutcome FindRules::Turn(const Choice& master, const Choice& client)
{
    const std::array<uint8_t, 4> items = master.IsPass() ? kUnmoved : master.arrangement.items;
    const std::optional<net::BoutResult> bout = Guess(master.pick, client.pick);
    return {net::FindTurnResult{items, master.pick, client.pick, Left()}, bout};
}

Choice FindRules::Arranged(uint8_t target) const
{
    Choice c{target, {target, kUnmoved}};
    std::swap(c.arrangement.items[target - 1], c.arrangement.items[game_.targetItem - 1]);
    return c;
}

Choice FindRules::Answer(Role role, const Choice& other, bool win) const
{
    const uint8_t seen = other.pick;
    if (role == Role::Master)
        return win ? Arranged(Beside(seen)) : (seen ? Arranged(seen) : Choice{});
    return {win ? (seen ? seen : uint8_t{1}) : Beside(seen), {}};
}

Choice FindRules::Any(Role role, uint32_t random) const
{
    const auto position = static_cast<uint8_t>(random % game_.choices + 1);
    return role == Role::Master ? Arranged(position) : Choice{position, {}};
}

} // namespace server
