#pragma once
// A desk client as its view and its small desk client see it: the room messages of
// its desk come in, game messages go out on a sub-channel, and the game dialog's
// close request and bout end come up. The base versions only complain.
#include <cstdint>
#include <span>

class CSmallDeskClient;

class CBigDeskClientBase {
public:
    virtual ~CBigDeskClientBase() = default;

    // Room message 100; the record stays the caller's.
    virtual void OnRcvMsg(std::span<const uint8_t> record);
    // A game message for the room server on `subChannel` (the small desk number).
    virtual void SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length);
    virtual void OnSmallDeskClientClose(CSmallDeskClient* client);
    virtual void OnSmallDeskClientJuOver(CSmallDeskClient* client);
};
