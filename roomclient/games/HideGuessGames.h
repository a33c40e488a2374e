#pragma once
// What differs between the three hide-and-guess games: their texts, pictures and GIF
// files, and whether their client guesses on pictures (田忌赛马) or on the GIF buttons
// with a fourth GIF revealing the turn (华容道, 情缘).
#include <array>
#include <cstdint>

namespace games {

struct HideGuessGame {
    uint8_t gameType;
    const char* className;  // names the game in its error texts
    // 田忌赛马: the client picks pictures 1000-1002 and the pictures reveal the turn; the
    // others pick on the GIF buttons and reveal with GIF 1099.
    bool guessOnPictures;
    // Whether the hide and guess buttons wait for the may-choose flag.
    bool buttonsCheckMayChoose;
    // The turn result's position text: this, then "[一]号位置," (UTF-8).
    const char* masterGuessText;
    const char* clientHiddenText;
    const char* noSelectionText;
    // GIF files of 1050, 1051, 1052 and 1099 per role; null loads nothing.
    std::array<const char*, 4> masterGifs;
    std::array<const char*, 4> clientGifs;
    // 田忌赛马's normal and selected pictures of positions 1 to 3.
    std::array<int, 3> normalPictures;
    std::array<int, 3> selectedPictures;
};

// The row of `gameType`; null for a game that is not a hide-and-guess game.
const HideGuessGame* FindHideGuessGame(uint8_t gameType);

} // namespace games
