/*
 * Exercises ByteStream, a growing byte queue that writes at its end, reads from its position and
 * can switch byte order at any time. The tests check exact bytes as well as round trips, then what
 * failed calls leave behind, and how capacity behaves when read bytes are dropped or the data
 * wraps round the end of the buffer. The static functions that work on plain arrays are tested
 * apart from the stream. Failure turns an expected exception into text, so that its kind and
 * message can be compared.
 */
#include "base/Error.h"
#include "core/codecs/ByteStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using Dorva::ByteStream;
using Dorva::Endian;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The kind and message of what `call` throws, as "Kind: message".
template <class F>
std::string Failure(F call) {
    // Catches Orrin::Error alone; any other exception passes through and fails the test.
    try {
        call();
    } catch (const Orrin::Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(ByteStreamTest, ByteOrderIsLittleUnlessSet) {
    ByteStream stream;
    stream.WriteInt(1);
    // Affects later calls only. The first int stays stored as 1, 0, 0, 0 and the second becomes 0,
    // 0, 0, 1, so each gives 0x01000000 when read in the opposite order.
    stream.setEndian(Endian::BigEndian);
    stream.WriteInt(1);
    stream.WriteShort(0x0102);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 0, 0, 0, 0, 0, 0, 1, 1, 2}));
    EXPECT_EQ(stream.ReadInt(), 0x01000000);  // little-endian bytes read back big-endian
    stream.setEndian(Endian::LittleEndian);
    EXPECT_EQ(stream.ReadInt(), 0x01000000);
    EXPECT_EQ(stream.ReadShort(), 0x0201);
}

TEST(ByteStreamTest, EveryWidthRoundTripsInBothOrders) {
    for (Endian endian : {Endian::LittleEndian, Endian::BigEndian}) {
        // Starts with room for 3 bytes, so the buffer has to grow while values are being written.
        ByteStream stream(3);
        stream.setEndian(endian);
        stream.WriteBoolean(true);
        stream.WriteByte(-2);
        stream.WriteByte(200);
        stream.WriteShort(-12345);
        stream.WriteShort(54321);
        stream.WriteInt(100000);
        stream.WriteInt(-7);
        stream.WriteLong((std::int64_t(1) << 40) + 3);
        stream.WriteLong(-1);
        stream.WriteFloat(1.25f);
        stream.WriteDouble(-2.5e300);
        stream.WriteUTF("\xE4\xB8\xAD\xE6\x96\x87");  // two characters of three bytes each
        stream.WriteUTFBytes("tail");
        EXPECT_TRUE(stream.ReadBoolean());
        EXPECT_EQ(stream.ReadByte(), -2);
        EXPECT_EQ(stream.ReadUnsignedByte(), 200);
        EXPECT_EQ(stream.ReadShort(), -12345);
        EXPECT_EQ(stream.ReadUnsignedShort(), 54321);
        EXPECT_EQ(stream.ReadInt(), 100000);
        // The same four bytes as -7, read without a sign: 2^32 - 7 is 0xFFFFFFF9.
        EXPECT_EQ(stream.ReadUnsignedInt(), 0xFFFFFFF9u);
        EXPECT_EQ(stream.ReadLong(), (std::int64_t(1) << 40) + 3);
        EXPECT_EQ(stream.ReadUnsignedLong(), UINT64_MAX);
        EXPECT_EQ(stream.ReadFloat(), 1.25f);
        EXPECT_EQ(stream.ReadDouble(), -2.5e300);
        ByteStream peek;
        // Copies the two count bytes so they can be checked without moving the stream. ToArray
        // still includes the bytes already read, which is why position() is the right offset into
        // it.
        peek.WriteBytes(stream.ToArray(), stream.position(), 2);
        peek.setEndian(endian);
        EXPECT_EQ(peek.ReadUnsignedShort(), 6);  // the count is of bytes, not characters
        EXPECT_EQ(stream.ReadUTF(), "\xE4\xB8\xAD\xE6\x96\x87");
        EXPECT_EQ(stream.ReadUTFBytes(4), "tail");
        EXPECT_EQ(stream.bytesAvailable(), 0);
    }
}

TEST(ByteStreamTest, ShortReadsFailAndMoveNothing) {
    ByteStream stream;
    stream.WriteBytes(Bytes{1, 2, 3});
    EXPECT_EQ(Failure([&] { stream.ReadInt(); }), "IndexRangeError: bytesAvailable");
    EXPECT_EQ(stream.position(), 0);
    stream.WriteShort(10);  // a count of 10 with only 3 more bytes after it
    stream.WriteBytes(Bytes{7, 7, 7});
    stream.Skip(3);
    // The count of 10 can be read, but the text behind it cannot. The position must go back to 3,
    // before the count, and not stay at 5.
    EXPECT_EQ(Failure([&] { stream.ReadUTF(); }), "IndexRangeError: bytesAvailable");
    EXPECT_EQ(stream.position(), 3);

    Bytes into(4);
    // rfind with position 0 can match only at the start, so this checks the kind of error. A
    // negative offset or length is a range error, while 2 + 3 bytes in an array of 4 is an
    // argument error.
    EXPECT_EQ(Failure([&] { stream.ReadBytes(into, -1, 1); }).rfind("ArgumentRangeError", 0), 0u);
    EXPECT_NE(Failure([&] { stream.ReadBytes(into, 0, -1); }).find("'length'"), std::string::npos);
    EXPECT_EQ(Failure([&] { stream.ReadBytes(into, 2, 3); }).rfind("ArgumentError", 0), 0u);
    EXPECT_EQ(Failure([&] { stream.WriteBytes(into, 3, 2); }).rfind("ArgumentError", 0), 0u);
    EXPECT_EQ(stream.length(), 8);
    EXPECT_EQ(stream.position(), 3);
    // Without a length it fills the room left, 4 - 1 = 3 bytes of the 5 unread. These are 10 and
    // 0, the little-endian count, and the first 7; into[0] is not touched.
    EXPECT_EQ(stream.ReadBytes(into, 1), 3);
    EXPECT_EQ(into, (Bytes{0, 10, 0, 7}));
}

TEST(ByteStreamTest, GrowthAndDroppingReadBytes) {
    ByteStream grown(0);
    grown.WriteBytes(Bytes(10));
    // Capacity grows in large steps: 10 bytes give 256, and 267 bytes in all give 768.
    EXPECT_EQ(grown.capacity(), 256);
    grown.WriteBytes(Bytes(257));
    EXPECT_EQ(grown.capacity(), 768);

    ByteStream stream(300);
    Bytes data(300);
    for (int i = 0; i < 300; ++i) {
        // The cast wraps at 256, so data[200] is 200 and data[256] is 0.
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    stream.WriteBytes(data);
    stream.Skip(200);
    // 300 held plus 100 new would not fit, but 200 of them are already read. Dropping those makes
    // room without growing, and the position goes back to 0.
    stream.WriteBytes(Bytes(100, 0xAB));
    EXPECT_EQ(stream.capacity(), 300);
    EXPECT_EQ(stream.position(), 0);
    Bytes kept = stream.ToArray();
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(kept[0], 200);
    EXPECT_EQ(kept[199], 0xAB);
}

TEST(ByteStreamTest, SkipFindAndClear) {
    ByteStream stream;
    stream.WriteUTFBytes("GET /\r\n");
    EXPECT_EQ(stream.Find('\n'), 6);
    EXPECT_EQ(stream.Find('x'), -1);
    stream.Skip(2);
    // The result counts from the read position: the newline at 6 is 4 bytes ahead after skipping
    // 2.
    EXPECT_EQ(stream.Find('\n'), 4);
    // Skipping past the end stops at the end instead of failing.
    stream.Skip(100);
    EXPECT_EQ(stream.bytesAvailable(), 0);
    EXPECT_EQ(stream.Find('\n'), -1);
    // Passing true gives up the buffer too. The next write has to allocate again.
    stream.Clear(true);
    EXPECT_EQ(stream.length(), 0);
    EXPECT_EQ(stream.capacity(), 0);
    stream.WriteByte(5);
    EXPECT_EQ(stream.ReadByte(), 5);
}

TEST(ByteStreamTest, TextEncodingsAndLongStrings) {
    ByteStream stream;
    stream.WriteMultiByte("caf\xC3\xA9", "ISO-8859-1");
    EXPECT_EQ(stream.ToArray(), (Bytes{'c', 'a', 'f', 0xE9}));
    // The 4 counts encoded bytes. The accented letter is one byte in the stream and two in the
    // UTF-8 result.
    EXPECT_EQ(stream.ReadMultiByte(4, "ISO-8859-1"), "caf\xC3\xA9");
    EXPECT_NE(Failure([&] { stream.WriteMultiByte("x", "no-such-encoding"); }).find("'encoding'"),
              std::string::npos);
    // The length prefix has 16 bits and ends at 65535, so 70000 bytes are refused before anything
    // is written. The length stays 4 because bytes already read still count.
    EXPECT_NE(Failure([&] { stream.WriteUTF(std::string(70000, 'a')); }).find("'value'"),
              std::string::npos);
    EXPECT_EQ(stream.length(), 4);
}

TEST(ByteStreamTest, StaticReadsAndWritesOnAnyArray) {
    Bytes bytes(10);
    // The argument's type decides the width, so the casts matter: an int32_t takes 4 bytes and an
    // int16_t 2.
    ByteStream::WriteValue(std::int32_t(0x11223344), bytes, 1, Endian::BigEndian);
    // Eight bytes from offset 2 end exactly at the array's size of 10, the last place where they
    // fit. Reading eight from offset 3 would need 11 and throws.
    ByteStream::WriteValue(2.5, bytes, 2);
    EXPECT_EQ(ByteStream::ReadDouble(bytes, 2, Endian::LittleEndian), 2.5);
    ByteStream::WriteValue(std::int16_t(-2), bytes, 0, Endian::BigEndian);
    EXPECT_EQ(ByteStream::ReadInt16(bytes, 0, Endian::BigEndian), -2);
    // Big-endian -2 is 0xFF, 0xFE, and the second byte alone is again -2.
    EXPECT_EQ(ByteStream::ReadInt8(bytes, 1), -2);
    EXPECT_THROW(ByteStream::ReadInt64(bytes, 3, Endian::LittleEndian), Orrin::Error);
    EXPECT_THROW(ByteStream::ReadInt32(bytes, -1, Endian::LittleEndian), Orrin::Error);

    // The bytes of one value in machine order: the source as it is, or the value reversed.
    const Bytes source{9, 1, 2, 3, 4, 9};
    constexpr Endian machine =
        std::endian::native == std::endian::little ? Endian::LittleEndian : Endian::BigEndian;
    constexpr Endian other =
        machine == Endian::LittleEndian ? Endian::BigEndian : Endian::LittleEndian;
    int offset = 1;
    EXPECT_EQ(ByteStream::GetValueBytes(source, offset, 4, machine), source);
    EXPECT_EQ(offset, 1);
    // A new array holds just the reversed value, so the offset is moved to 0. In both cases the
    // returned array and the offset together point at the value.
    EXPECT_EQ(ByteStream::GetValueBytes(source, offset, 4, other), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(offset, 0);
    // Offset 3 needs 7 bytes of the 6. A failed call leaves the caller's offset as it was.
    for (int bad : {-1, 3}) {
        offset = bad;
        EXPECT_THROW(ByteStream::GetValueBytes(source, offset, 4, other), Orrin::Error);
        EXPECT_EQ(offset, bad);
    }
}

TEST(ByteStreamTest, QueueKeepsItsBacklogWithoutRecopyingIt) {
    // A held backlog with a small chunk passing through: capacity settles close to the backlog
    // instead of growing with the bytes that passed.
    ByteStream stream;
    stream.WriteBytes(Bytes(1 << 20, 1));
    Bytes chunk(1000, 2);
    Bytes out(1000);
    // Five million bytes pass through behind a backlog of 1048576. Each read takes the oldest
    // bytes, so the chunks join the end of the queue and the backlog's size never changes for
    // long.
    for (int i = 0; i < 5000; ++i) {
        stream.WriteBytes(chunk);
        stream.ReadBytes(out, 0, 1000);
    }
    EXPECT_EQ(stream.bytesAvailable(), 1 << 20);
    // Allows a quarter above the backlog, 1310720 bytes in all.
    EXPECT_LE(stream.capacity(), (1 << 20) + (1 << 18));
}

TEST(ByteStreamTest, ValuesAcrossTheEndOfTheBufferReadWhole) {
    // 200 bytes through a 256-byte buffer: what follows wraps round to its start.
    ByteStream stream;
    stream.WriteBytes(Bytes(200, 7));
    stream.Skip(200);
    stream.WriteBytes(Bytes(54, 9));
    stream.setEndian(Endian::BigEndian);
    // After 200 + 54 bytes just two places are left before the end, so this int is split in the
    // middle. Its bytes must still come out as 1, 2, 3, 4.
    stream.WriteInt(0x01020304);
    stream.WriteUTF("h\xC3\xA9llo");
    stream.WriteByte('\n');
    stream.WriteDouble(-2.5);
    EXPECT_EQ(stream.capacity(), 256);
    EXPECT_EQ(stream.position(), 0);
    Bytes all = stream.ToArray();
    // The parts are the 54 filler bytes, the int, a 2-byte count with 6 bytes of text, the newline
    // and the double. The newline is thus at 54 + 4 + 8 = 66.
    ASSERT_EQ(all.size(), 54u + 4 + 8 + 1 + 8);
    EXPECT_EQ(all[53], 9);
    EXPECT_EQ((Bytes(all.begin() + 54, all.begin() + 58)), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(stream.Find('\n'), 66);
    stream.Skip(54);
    EXPECT_EQ(stream.ReadInt(), 0x01020304);
    EXPECT_EQ(stream.ReadUTF(), "h\xC3\xA9llo");
    EXPECT_EQ(stream.ReadByte(), '\n');
    EXPECT_EQ(stream.ReadDouble(), -2.5);
    // Growing while wrapped keeps the unread bytes in order.
    stream.WriteBytes(Bytes(100, 1));
    // Leaves 40 of the 100 ones. With 300 twos added, 340 bytes exceed the 256 available, and the
    // change from 1 to 2 must fall at index 40.
    stream.Skip(60);
    stream.WriteBytes(Bytes(300, 2));
    Bytes out(340);
    stream.ReadBytes(out, 0, 340);
    EXPECT_EQ(out[39], 1);
    EXPECT_EQ(out[40], 2);
    EXPECT_EQ(stream.bytesAvailable(), 0);
}
