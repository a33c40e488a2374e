#pragma once
// What every session of one server process shares.
#include "server/AccountStore.h"
#include "server/HashPool.h"
#include "server/LoginGuard.h"
#include "server/OnlineRegistry.h"

#include "net/PlayerRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct ServerContext {
    AccountStore& store;
    OnlineRegistry& online;
    LoginGuard& guard;
    HashPool& hashes;
    std::optional<uint32_t> version;  // empty: answered "version not available"
    std::vector<uint8_t> hallList;    // the data of lobby message 22
    bool testHooks = false;           // a room message that throws, for the guard's test

    // The player record from the database; empty when there is no such account.
    std::optional<net::PlayerRecord> Record(const std::string& name) const;
    // Adds points (and tally) in one transaction and tells the player's lobby session (27);
    // the record as stored now, or empty when nothing was stored.
    std::optional<net::PlayerRecord> AddPoints(const std::string& name, int32_t delta, int32_t tally = 0);
};

} // namespace server
