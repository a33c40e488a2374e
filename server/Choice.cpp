/*
 * Turns a game's choice bytes into a Choice and back, by role. Only a find master's data is an
 * arrangement, and its target becomes the pick; every other role or game carries a plain pick.
 */
#include "server/Choice.h"

namespace server {

namespace {
bool Arranges(const net::GameFacts& game, Role role)
{
    return role == Role::Master && game.family == net::GameFamily::Find;
}
} // namespace

std::optional<Choice> Choice::Decode(const net::GameFacts& game, Role role, const net::ByteReader& data)
{
    const size_t size = role == Role::Master ? game.MasterChoiceSize() : game.ClientChoiceSize();
    // A wrong size yields nothing, so the desk can log and drop it.
    if (data.Size() != size)
        return std::nullopt;
    if (Arranges(game, role)) {
        const net::FindChoice arrangement = net::FindChoice::Decode(data);
        return Choice{arrangement.target, arrangement};
    }
    return Choice{game.DecodePick(data), {}};
}

std::vector<uint8_t> Choice::Encode(const net::GameFacts& game, Role role) const
{
    if (Arranges(game, role))
        return net::Encoded(arrangement);
    return game.EncodePick(pick);
}

} // namespace server
