#pragma once
// The ledger of human players: the account database, and a push of the new record to
// the player's lobby session.
#include "server/Ledger.h"
#include "server/ServerContext.h"

namespace server {

class StoreLedger : public Ledger {
public:
    explicit StoreLedger(ServerContext& context) : context_(context) {}

    std::optional<net::PlayerRecord> Change(const std::string& name, int32_t points, int32_t tally) override;

private:
    ServerContext& context_;
};

} // namespace server
