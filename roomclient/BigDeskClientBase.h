#pragma once
// A desk client as its view and its small desk client see it: the room messages of
// its desk come in, game messages go out on a sub-channel, and the game dialog's
// close request and bout end come up. The base versions only complain.
#include <cstddef>
#include <cstdint>
#include <span>

class CGameDeskGroundClient;
class CSmallDeskClient;
class QWidget;

class CBigDeskClientBase {
public:
    static constexpr uint32_t kSendPause = 100;

    virtual ~CBigDeskClientBase() = default;

    // Room message 100; the record stays the caller's.
    virtual void OnRcvMsg(std::span<const uint8_t> record);
    // A game message for the room server on `subChannel` (the small desk number).
    virtual void SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length);
    virtual void OnSmallDeskClientClose(CSmallDeskClient* client);
    virtual void OnSmallDeskClientJuOver(CSmallDeskClient* client);

protected:
    // Room message 100 carries a desk message record from offset 8: its id there, its
    // data from 16.
    static constexpr size_t kDeskIdAt = 8;
    static constexpr size_t kDeskDataAt = 16;

    // Where the start and leave dialogs are centred: the game dialog of `small`, else `fallback`.
    static const QWidget* DialogAnchor(const CSmallDeskClient* small, const QWidget* fallback);
    // Desk bytes (desk, sub-channel, the bytes) up through `view`, then the pause every
    // desk and game message costs.
    static void SendDeskBytes(CGameDeskGroundClient& view, uint8_t desk, uint8_t subChannel,
                              std::span<const uint8_t> bytes);
    // Desk message `id` with `data` on sub-channel 0.
    static void SendDeskMsg(CGameDeskGroundClient& view, uint8_t desk, uint8_t id, std::span<const uint8_t> data);
    // The notice of a game about to start; it counts down and goes on its own.
    static void ShowStartNotice(const QWidget* over);
    // The leave question while a game runs; true when the user chose the forced exit.
    static bool AskForcedExit(const QWidget* over);
};
