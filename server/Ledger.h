#pragma once
// Where a seated player's points and tally change: the database for a human.
#include "net/PlayerRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Ledger {
public:
    virtual ~Ledger() = default;
    // Adds both in one transaction and tells the player's lobby session; the record
    // as stored now, or empty when nothing was stored.
    virtual std::optional<net::PlayerRecord> Change(const std::string& name, int32_t points, int32_t tally) = 0;
};

} // namespace server
