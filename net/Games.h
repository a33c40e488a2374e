#pragma once
// What is fixed per game type and per ladder kind, read by the client and the server
// alike: a game's family, its bout, its dialog, and where its choice and turn result
// sit in game messages 31, 32 and 35. Nothing else in the tree repeats these facts.
#include "net/ByteReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace net {

enum class GameFamily : uint8_t { HideAndGuess, Find, Duel };

// Where one picked value sits in the data of a choice message: hide-and-guess 31 and
// 32, find 32, duel 31 and 32 (幸福守则 sends 4 bytes with the pick in byte 2).
struct PickLayout {
    uint8_t size;
    uint8_t offset;
};

struct GameFacts {
    uint8_t gameType;
    GameFamily family;
    std::string_view caption;  // UTF-8; the dialog's title and the hall's name
    int templateId;            // the dialog template of the game
    uint8_t turnsPerBout;      // as the dialog counts them
    uint8_t choices;           // positions (hide-and-guess 3, find 4) or cards per player
    uint8_t targetItem;        // the item the master hides; 0 in a duel
    PickLayout pick;

    // Data bytes of game message 31 (a find game's master sends a FindChoice).
    size_t MasterChoiceSize() const;
    // Data bytes of game message 32.
    size_t ClientChoiceSize() const { return pick.size; }
    // Data bytes of game message 35: HideTurnResult, FindTurnResult or DuelTurnResult.
    size_t TurnResultSize() const;

    // The data of a one-value choice message carrying `pick`.
    std::vector<uint8_t> EncodePick(uint8_t pick) const;
    // The picked value of such a message (0 when the data is too short to hold it).
    uint8_t DecodePick(const ByteReader& data) const;
};

// The nine games that have a dialog, in game-type order.
std::span<const GameFacts> Games();
// The game of `gameType`; null for game type 5 and every value outside 1 to 10.
const GameFacts* FindGame(uint8_t gameType);
// Seats of each desk in a common room of `gameType`: 3 for game type 5, else 2.
uint8_t SeatsPerDesk(uint8_t gameType);

inline constexpr int kMaxLadderLevels = 5;

struct LadderKindFacts {
    uint8_t kind;
    std::string_view name;  // UTF-8; the hall's name
    uint8_t levels;
    std::array<uint8_t, kMaxLadderLevels> gameTypes;  // level 1 first; 0 past the top
};

std::span<const LadderKindFacts> LadderKinds();
// The ladder kind `kind`; null for every value outside 11 to 13.
const LadderKindFacts* FindLadderKind(uint8_t kind);

} // namespace net
