#include "server/StoreLedger.h"

namespace server {

std::optional<net::PlayerRecord> StoreLedger::Change(const std::string& name, int32_t points, int32_t tally)
{
    if (!context_.AddPoints(name, points, tally))
        return std::nullopt;
    return context_.Record(name);
}

} // namespace server
