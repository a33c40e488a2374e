#pragma once
// The rules of one game family as a plain object: typed choices in, typed turn and
// bout results out. No sockets, no clock: a game session feeds it, robots ask it.
#include "server/Choice.h"

#include "net/BoutResult.h"
#include "net/DuelTurnResult.h"
#include "net/FindTurnResult.h"
#include "net/HideTurnResult.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace server {

using TurnResult = std::variant<net::HideTurnResult, net::FindTurnResult, net::DuelTurnResult>;

// The data of game message 35.
std::vector<uint8_t> EncodeTurnResult(const TurnResult& result);

struct TurnOutcome {
    TurnResult result;
    std::optional<net::BoutResult> bout;  // set when the turn decided the bout
};

class Rules {
public:
    virtual ~Rules() = default;

    // The rules of `game`'s family (a duel game with its own table).
    static std::unique_ptr<Rules> Make(const net::GameFacts& game);

    virtual void NewBout() = 0;
    // A choice that is not a pass and keeps the rules.
    virtual bool Valid(Role role, const Choice& choice) const = 0;
    // Both choices of a turn, either of them may be a pass.
    virtual TurnOutcome Turn(const Choice& master, const Choice& client) = 0;
    // A choice of `role` that wins (or loses) the turn against `other`'s; a pass when
    // nothing can.
    virtual Choice Answer(Role role, const Choice& other, bool win) const = 0;
    // A valid choice of `role`, picked by `random`.
    virtual Choice Any(Role role, uint32_t random) const = 0;
};

} // namespace server
