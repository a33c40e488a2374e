/*
 * Turns account-store rows into wire player records. After a points change it also pushes the new
 * record to the player's lobby session when he is online.
 */
#include "server/ServerContext.h"

#include "server/LobbySession.h"

namespace server {

std::optional<net::PlayerRecord> ServerContext::Record(const std::string& name) const
{
    const std::optional<Account> a = store.Find(name);
    if (!a)
        return std::nullopt;
    net::PlayerRecord r;
    // Only the name, tally and points are filled from the account; the record's other fields keep
    // their defaults.
    r.name.Set(a->name);
    r.tally = a->tally;
    r.points = a->points;
    return r;
}

std::optional<net::PlayerRecord> ServerContext::AddPoints(const std::string& name, int32_t delta, int32_t tally)
{
    const std::optional<StoredPoints> stored = store.AddPoints(name, delta, tally);
    if (!stored)
        return std::nullopt;
    net::PlayerRecord r;
    r.name.Set(name);
    r.tally = stored->tally;
    r.points = stored->points;
    // A player who is absent from the online registry gets no push, but the stored record is still
    // returned.
    if (const OnlineRegistry::Presence* p = online.Find(name))
        p->session->PushRecord(r);
    return r;
}

} // namespace server
