#pragma once
// What a game dialog may ask of its owner (the small desk client): relay a game
// message, say that the user closes the dialog, say that a bout is over.
#include <cstdint>

class CGameDialogOwner {
public:
    virtual ~CGameDialogOwner() = default;

    // `msg` is a complete game message record of `length` bytes; the caller frees it.
    virtual void RelayMsg(const uint8_t* msg, uint16_t length) = 0;
    virtual void NotifyClose() = 0;
    virtual void NotifyJuOver() = 0;
};
