/*
 * Encodes a turn result of any game family as bytes, and builds the rules object that matches a
 * game's family.
 */
#include "server/Rules.h"

#include "server/DuelRules.h"
#include "server/FindRules.h"
#include "server/HideRules.h"

#include "net/ByteWriter.h"

namespace server {

std::vector<uint8_t> EncodeTurnResult(const TurnResult& result)
{
    // std::visit calls net::Encoded on whichever of the three turn-result types the variant holds,
    // so each family keeps its own encoding.
    return std::visit([](const auto& r) { return net::Encoded(r); }, result);
}

std::unique_ptr<Rules> Rules::Make(const net::GameFacts& game)
{
    switch (game.family) {
    case net::GameFamily::HideAndGuess:
        return std::make_unique<HideRules>(game);
    case net::GameFamily::Find:
        return std::make_unique<FindRules>(game);
    case net::GameFamily::Duel:
        // Duel leaves the switch, as would any family value not listed, so every other case ends
        // with DuelRules.
        break;
    }
    return std::make_unique<DuelRules>(game);
}

} // namespace server
