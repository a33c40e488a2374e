#pragma once
// What differs between the three find games: their twelve pictures, item names, cover
// files and the texts of the reveal, and when the master's line comes.
#include <array>
#include <cstdint>

namespace games {

struct FindGame {
    uint8_t gameType;
    const char* className;  // names the game in its error texts
    std::array<int, 4> itemPictures;      // items 1 to 4
    std::array<int, 4> selectedPictures;  // items 1 to 4
    std::array<int, 4> positionPictures;  // positions 1 to 4, shown where the client picked
    std::array<const char*, 4> itemNames;  // UTF-8
    std::array<const char*, 4> coverFiles;
    // The client's line: this, the picked item's name, "'\n", then the chances text with
    // the chances left when the pick missed ("%1").
    const char* clientLine;
    const char* clientChances;
    const char* masterLine;
    // The reveal tick (100 ms each, counted from 0) that adds the master's line.
    int masterLineAt;
};

// The row of `gameType`; null for a game that is not a find game.
const FindGame* FindFindGame(uint8_t gameType);

} // namespace games
