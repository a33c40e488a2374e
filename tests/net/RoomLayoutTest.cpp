/*
 * Checks the byte layouts of the room records: player list entries, chat lines and seat notices.
 * Each is encoded, read back at fixed offsets and decoded. The chat tests fix how a line's text is
 * bounded by its terminator, its declared length and the bytes received. The seat test shows that
 * a short notice decodes with defaults for the missing entry.
 */
#include "net/ChatRecord.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/PlayerEntry.h"
#include "net/SeatNotice.h"

#include "WireBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace net {
namespace {

using test::Bytes;

TEST(PlayerEntry, KeyAtTwentyEightAndAListOfThreeIs108Bytes)
{
    const std::vector<PlayerEntry> players = {
        {{"ann", 1, 10}, 7}, {{"bob", 2, 20}, 8}, {{"cyd", 3, 30}, 0xBEEF}};
    const Bytes b = PlayerEntry::EncodeList(players);
    // Each entry is 36 bytes: a 28-byte player record with its second 32-bit value at 24, and a
    // 16-bit key at 28.
    ASSERT_EQ(b.size(), 108u);
    EXPECT_EQ(ByteReader(b).U16(28), 7);
    EXPECT_EQ(ByteReader(b).U16(36 + 24), 20) << "points of the second entry";
    EXPECT_EQ(ByteReader(b).U16(72 + 28), 0xBEEF);
    EXPECT_EQ(PlayerEntry::DecodeList(ByteReader(b)), players);
}

TEST(PlayerEntry, ListTakesOnlyWholeEntries)
{
    const Bytes b = PlayerEntry::EncodeList({{{"ann", 1, 10}, 7}});
    EXPECT_TRUE(PlayerEntry::DecodeList(ByteReader()).empty());
    // 35 bytes are one short of an entry, so nothing is read. 56 bytes hold one whole entry plus
    // 20 spare bytes, and the spare bytes are ignored.
    EXPECT_TRUE(PlayerEntry::DecodeList(ByteReader(std::span(b).first(35))).empty());
    Bytes longer = b;
    longer.resize(36 + 20, 0xFF);
    EXPECT_EQ(PlayerEntry::DecodeList(ByteReader(longer)).size(), 1u);
}

TEST(ChatRecord, HiFromFiveToEverybodyIsFifteenBytesInATwentyThreeByteRecord)
{
    const ChatRecord chat{static_cast<uint8_t>(ChatLine::Player), 5, 0, "hi"};
    const MsgRecord record = MsgRecord::Build(RoomMsg::Chat, Encoded(chat));
    ASSERT_EQ(Encoded(chat).size(), 15u);
    ASSERT_EQ(record.Size(), 23u);
    // The header has the id at 0 and data length 15 at 2. The data has the line kind at 0, speaker
    // 5 at 2, target 0 at 4, the text length 3 (counting the NUL) at 6, and the text from 12.
    const Bytes expected = {17, 0, 15, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 0, 3, 0, 0, 0, 0, 0, 'h', 'i', 0};
    EXPECT_EQ(test::ToBytes(record.Bytes()), expected);
    EXPECT_EQ(ChatRecord::Decode(record.Data()), chat);
}

TEST(ChatRecord, TextEndsAtItsNulItsLengthOrTheReceivedBytes)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::string text;
    } cases[] = {
        {"length counts the NUL", {1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 'a', 'b', 'c', 0}, "abc"},
        {"NUL before the length", {1, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 'a', 0, 'c', 'd'}, "a"},
        {"length shorter than the text", {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 'a', 'b', 'c', 0}, "ab"},
        {"system line: text to its NUL", {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 'a', 'b', 'c', 0}, "abc"},
        {"system line without length", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'x', 'y', 0, 'z'}, "xy"},
        {"system line without NUL", {2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 'x', 'y'}, "xy"},
        {"length beyond the received bytes", {1, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 'x', 'y'}, "xy"},
        {"header cut short", {1, 0, 5}, ""},
    };
    // Kind 1 lines stop at whichever comes first: the NUL, the declared length or the end of the
    // data. Kind 2 lines ignore the length and read up to the NUL or the end. Fewer than 12 bytes
    // give empty text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatRecord::Decode(ByteReader(c.bytes)).text, c.text);
    }
}

TEST(SeatNotice, DeskSeatAndEntryOfRoomMessage41)
{
    SeatNotice n{12, 2, {{"eve", 0, 99}, 1, 0}};
    const MsgRecord record = MsgRecord::Build(RoomMsg::SeatTaken, Encoded(n));
    const ByteReader r = record.Reader();
    // The desk is at data offset 0 and the seat at 2. The seat entry starts at data offset 4
    // (record offset 12), with the points 24 bytes in and a flag byte at 36.
    EXPECT_EQ(r.U8(8), 12);
    EXPECT_EQ(r.U8(10), 2);
    EXPECT_EQ(r.I32(12 + 24), 99);
    EXPECT_EQ(r.U8(12 + 36), 1);
    EXPECT_EQ(SeatNotice::Decode(record.Data()), n);

    // Message 42 carries no seat entry: what is missing reads as an empty seat.
    const Bytes freed = {12, 0, 2};
    EXPECT_EQ(SeatNotice::Decode(ByteReader(freed)), (SeatNotice{12, 2, {}}));
}

} // namespace
} // namespace net
