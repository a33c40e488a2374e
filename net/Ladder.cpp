/*
 * Maps a ladder kind to its shape and its level games through the game table, and converts between
 * ladder desk numbers and (level, desk) pairs and between queue places and their numbers. Desks
 * are counted level by level, and each level holds one desk fewer than the level below it.
 */
#include "net/Ladder.h"

#include "net/Games.h"

namespace net {
namespace {

// A room of an unknown ladder kind still draws a ladder, of three levels without games.
constexpr int kUnknownKindLevels = 3;

} // namespace

Ladder Ladder::OfKind(uint8_t ladderKind)
{
    const LadderKindFacts* kind = FindLadderKind(ladderKind);
    return Ladder(kind ? kind->levels : kUnknownKindLevels);
}

uint8_t Ladder::GameTypeOf(uint8_t ladderKind, int level)
{
    const LadderKindFacts* kind = FindLadderKind(ladderKind);
    if (!kind || level < 1 || level > kind->levels)
        return 0;
    return kind->gameTypes[static_cast<size_t>(level - 1)];
}

int Ladder::DeskNumber(int level, int desk) const
{
    if (level < 1 || level > levels_ || desk < 1 || desk > levels_ + 1 - level)
        return 0;
    // This adds the desk counts of levels 1 to v-1 (L + L-1 + … down to L+2-v) and then adds d;
    // with L = 3, level 2 desk 1 gives (6+2-2)*1/2+1 = 4, the first desk after level 1's three.
    return (2 * levels_ + 2 - level) * (level - 1) / 2 + desk;
}

std::optional<Ladder::DeskPos> Ladder::PosOf(int deskNumber) const
{
    if (deskNumber < 1 || deskNumber > DeskCount())
        return std::nullopt;
    int level = 1;
    int k = deskNumber;
    // Subtracts each level's desk count until k fits in the level; with L = 3 and g = 5, level 1
    // takes 3 (k = 2) and level 2 holds 2, giving (2, 2), which DeskNumber maps back to 5.
    while (levels_ + 1 - level < k) {
        k -= levels_ + 1 - level;
        ++level;
    }
    return DeskPos{level, k};
}

int Ladder::QueuePlace(int level, int place) const
{
    if (level < 2 || level > levels_ || place < 1 || place > kQueuePlaces)
        return 0;
    // Level 2 takes places 1..5, level 3 takes 6..10, and so on; level 3 place 5 gives 5 + 5 = 10.
    return (level - 2) * kQueuePlaces + place;
}

} // namespace net
