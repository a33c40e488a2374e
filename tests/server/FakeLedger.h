#pragma once
// A ledger in memory for desk tests: every change, in order, and the records it keeps.
#include "server/Ledger.h"

#include <map>
#include <string>
#include <vector>

namespace servertest {

class FakeLedger : public server::Ledger {
public:
    struct Entry {
        std::string name;
        int32_t points;
        int32_t tally;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::optional<net::PlayerRecord> Change(const std::string& name, int32_t points, int32_t tally) override
    {
        changes.push_back({name, points, tally});
        net::PlayerRecord& r = records[name];
        r.name.Set(name);
        r.points += points;
        r.tally += tally;
        return r;
    }

    std::vector<Entry> changes;
    std::map<std::string, net::PlayerRecord> records;
};

} // namespace servertest
