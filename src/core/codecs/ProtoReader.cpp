/*
 * Decodes protocol-buffer values from a borrowed byte range by moving one cursor, m_pos, forward.
 * Bytes are reached through Next, or after a Require that covers the whole run, so m_pos stays
 * between 0 and m_length. The zigzag, floating-point and boolean reads reinterpret what the
 * unsigned and fixed-width reads return, while byte and text reads take a varint length first.
 * Nothing rewinds the cursor, so a read that throws may leave it after bytes already consumed.
 */
#include "core/codecs/ProtoReader.h"

#include "base/Error.h"

#include <bit>
#include <cstring>
#include <limits>

namespace Dorva {

ProtoReader::ProtoReader(std::span<const std::uint8_t> data) : m_data(data.data()) {
    // The length and the cursor are ints, so a larger size would not survive the cast below.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Orrin::ThrowArgumentRange("data", "longer than 2 GB");
    }
    m_length = static_cast<int>(data.size());
}

// Compares count with the bytes left instead of adding it to m_pos, so a huge count cannot wrap
// around. With 10 bytes, m_pos 8 and count 4, 4 exceeds 2 and the error carries index 12 and
// length 10.
void ProtoReader::Require(std::uint64_t count) const {
    if (count > static_cast<std::uint64_t>(m_length - m_pos)) {
        Orrin::ThrowIndex(static_cast<long long>(m_pos + std::min<std::uint64_t>(count, INT32_MAX)),
                          m_length);
    }
}

std::uint8_t ProtoReader::Next() {
    Require(1);
    return m_data[m_pos++];
}

// Only a cursor exactly at the end gives false; a header cut off in the middle throws from Next.
bool ProtoReader::TryReadFieldHeader(std::uint32_t& header) {
    if (m_pos >= m_length) {
        header = 0;
        return false;
    }
    header = ReadUInt32();
    return true;
}

// Collects seven bits per byte, lowest group first, until a byte has its top bit clear: AC 02
// gives 0x2C | (2 << 7) = 300.
std::uint32_t ProtoReader::ReadUInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        std::uint8_t b = Next();
        value |= std::uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return value;
        }
    }
    // The fifth byte is taken whole; bits past the 32nd fall away.
    return value | (std::uint32_t(Next()) << 28);
}

std::int32_t ProtoReader::ReadInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        std::uint8_t b = Next();
        value |= std::uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return static_cast<std::int32_t>(value);
        }
    }
    std::uint8_t fifth = Next();
    value |= std::uint32_t(fifth) << 28;
    // These four bits are the continuation flag and copies of the sign above bit 31. For -1 the
    // long form is nine FF and 01; the short form, FF FF FF FF 0F, ends here with the same value.
    if ((fifth & 0xF0) == 0xF0) {
        // The 10-byte form of a negative value: four bytes of 0xFF, then the last one.
        int ones = 0;
        while (ones < 4 && Next() == 0xFF) {
            ++ones;
        }
        if (ones == 4) {
            Next();
        }
    }
    return static_cast<std::int32_t>(value);
}

// Undoes zigzag: the low bit holds the sign, and 0 - 1 makes the mask of ones that flips the rest.
// 4 becomes 2, and 3 becomes 1 ^ 0xFFFFFFFF = -2.
std::int32_t ProtoReader::ReadSInt32() {
    std::uint32_t n = ReadUInt32();
    return static_cast<std::int32_t>((n >> 1) ^ (0u - (n & 1)));
}

std::uint64_t ProtoReader::ReadUInt64() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 63; shift += 7) {
        std::uint8_t b = Next();
        value |= std::uint64_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return value;
        }
    }
    // Nine groups fill bits 0 to 62, so one bit of the tenth byte is used and reading ends there.
    return value | (std::uint64_t(Next() & 1) << 63);
}

std::int64_t ProtoReader::ReadSInt64() {
    std::uint64_t n = ReadUInt64();
    return static_cast<std::int64_t>((n >> 1) ^ (0ull - (n & 1)));
}

std::uint32_t ProtoReader::ReadFixed32() {
    Require(4);
    std::uint32_t value = 0;
    // Going from the last byte down reads little-endian data whatever the host's byte order: 2C 01
    // 00 00 gives 300.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | m_data[m_pos + i];
    }
    m_pos += 4;
    return value;
}

std::uint64_t ProtoReader::ReadFixed64() {
    Require(8);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | m_data[m_pos + i];
    }
    m_pos += 8;
    return value;
}

float ProtoReader::ReadFloat() {
    return std::bit_cast<float>(ReadFixed32());
}

double ProtoReader::ReadDouble() {
    return std::bit_cast<double>(ReadFixed64());
}

bool ProtoReader::ReadBoolean() {
    switch (ReadUInt32()) {
        case 0:
            return false;
        case 1:
            return true;
        default:
            Orrin::Throw(Orrin::ErrorKind::Format, "Unexpected boolean value");
    }
}

// Once this returns, the length fits in the remaining bytes, so the callers' pointer arithmetic
// and casts to int stay in range.
std::uint32_t ProtoReader::ReadLength() {
    std::uint32_t length = ReadUInt32();
    Require(length);
    return length;
}

std::vector<std::uint8_t> ProtoReader::ReadBytes() {
    std::uint32_t length = ReadLength();
    std::vector<std::uint8_t> bytes(m_data + m_pos, m_data + m_pos + length);
    m_pos += static_cast<int>(length);
    return bytes;
}

std::string ProtoReader::ReadString() {
    std::uint32_t length = ReadLength();
    std::string text(reinterpret_cast<const char*>(m_data) + m_pos, length);
    m_pos += static_cast<int>(length);
    return text;
}

void ProtoReader::Skip(WireType type) {
    switch (type) {
        case WireType::Variant:
            ReadUInt64();
            return;
        case WireType::Fixed64:
            Require(8);
            m_pos += 8;
            return;
        case WireType::Fixed32:
            Require(4);
            m_pos += 4;
            return;
        case WireType::String:
            // The right side is evaluated first, so m_pos already stands after the length prefix
            // when the length is added.
            m_pos += static_cast<int>(ReadLength());
            return;
        default:
            Orrin::Throw(Orrin::ErrorKind::NotSupported, "");
    }
}

}  // namespace Dorva
