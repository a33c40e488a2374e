#pragma once
// One player's choice in a turn, typed: a position or a card, and a find master's
// arrangement. Pick 0 is a pass (the countdown ran out, or the turn limit).
#include "net/ByteReader.h"
#include "net/FindChoice.h"
#include "net/Games.h"

#include <cstdint>
#include <optional>

namespace server {

// Seat 1 plays as the master, seat 2 as the client.
enum class Role : uint8_t { Master = 1, Client = 2 };

inline Role Other(Role r) { return r == Role::Master ? Role::Client : Role::Master; }

struct Choice {
    uint8_t pick = 0;                // position or card; a find master's target position
    net::FindChoice arrangement{};   // a find master's items at positions 1 to 4

    bool IsPass() const { return pick == 0; }

    // The data of game message 31 (master) or 32 (client); empty when its size is not
    // the game's. Ranges are the rules' to check.
    static std::optional<Choice> Decode(const net::GameFacts& game, Role role, const net::ByteReader& data);
    // The data of that message.
    std::vector<uint8_t> Encode(const net::GameFacts& game, Role role) const;

    friend bool operator==(const Choice&, const Choice&) = default;
};

} // namespace server
