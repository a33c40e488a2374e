/*
 * Passes each points and tally change on to the server context's AddPoints.
 */
#include "server/StoreLedger.h"

namespace server {

std::optional<net::PlayerRecord> StoreLedger::Change(const std::string& name, int32_t points, int32_t tally)
{
    return context_.AddPoints(name, points, tally);
}

} // namespace server
