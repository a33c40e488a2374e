/*
 * Checks that MakeNestedFrame, writing a desk message and a game message inside it in one frame,
 * produces the same bytes as the net/ builders do when each record is built and then wrapped in
 * the next. It also checks that data too large for the nesting gives an empty frame.
 */
#include "server/OutFrame.h"

#include "net/DeskMessage.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<uint8_t> Bytes(const server::OutFrame& f) { return *f; }

// Nested records written at once are byte for byte the net/ builders' records.
TEST(OutFrame, NestedRecordsAreTheRecordsOfTheNetBuilders)
{
    std::vector<uint8_t> data(5);
    std::iota(data.begin(), data.end(), 1);
    // A game record inside a desk record spends two record headers of the data limit, so this is
    // the most data that fits; tooLarge is one byte past it.
    const std::vector<uint8_t> largest(net::kMaxDataLength - 2 * net::kRecordHeaderSize, 7);
    const std::vector<uint8_t> tooLarge(largest.size() + 1, 7);
    // The reference builds the game record first and then passes its bytes as the data of a Game
    // desk message.
    const auto game = [](uint8_t id, const std::vector<uint8_t>& d) {
        return server::MakeOutFrame(net::DeskMessage::Build(net::DeskMsg::Game, net::MsgRecord::Build(id, d).Bytes()));
    };
    struct Case {
        const char* name;
        server::OutFrame nested;
        server::OutFrame expected;
    };
    const Case cases[] = {
        {"DeskMessageWithoutData", server::MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::NoGame}, {}),
         server::MakeOutFrame(net::DeskMessage::Build(net::DeskMsg::NoGame))},
        {"DeskMessageWithData", server::MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::Seated}, data),
         server::MakeOutFrame(net::DeskMessage::Build(net::DeskMsg::Seated, data))},
        {"GameMessage", server::MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::Game, net::GameMsg::TurnResult}, data),
         game(net::GameMsg::TurnResult, data)},
        {"LargestThatFits", server::MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::Game, 9}, largest),
         game(9, largest)},
        {"OneByteMoreIsAnEmptyFrame", server::MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::Game, 9}, tooLarge),
         server::MakeOutFrame(std::span<const uint8_t>{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bytes(c.nested), Bytes(c.expected));
    }
    // The largest case fills a record up to kMaxDataLength, so the frame is as long as a frame can
    // be.
    EXPECT_EQ(Bytes(cases[3].nested).size(), 4 + net::kRecordHeaderSize + net::kMaxDataLength) << "a whole record";
}

} // namespace
