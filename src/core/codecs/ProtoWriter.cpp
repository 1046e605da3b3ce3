/*
 * Appends protocol-buffer values to a buffer whose size is its capacity, while m_position counts
 * the bytes really written. A write first reserves its longest possible encoding with DemandSpace
 * and then stores bytes by index. The signed and floating-point writes turn their value into bits
 * and go through the unsigned or fixed-width ones, and text goes through WriteBytes.
 */
#include "core/codecs/ProtoWriter.h"

#include "base/Error.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Dorva {

namespace {
constexpr std::size_t MaxSize = std::numeric_limits<int>::max();
}  // namespace

void ProtoWriter::DemandSpace(std::size_t size) {
    const std::size_t needed = static_cast<std::size_t>(m_position) + size;
    if (needed > MaxSize) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a message holds at most 2 GB");
    }
    if (needed > m_buffer.size()) {
        // Doubling keeps repeated small writes from resizing each time: a full buffer of 100 bytes
        // that needs 5 more grows to 200. A single large write gets exactly what it needs if that
        // is more.
        m_buffer.resize(std::min(std::max(m_buffer.size() * 2, needed), MaxSize));
    }
}

// Stores without checking, so the caller must have reserved the space. For 300 the cast keeps AC,
// the low seven bits plus the continuation flag, and the remaining 2 ends the loop.
void ProtoWriter::PutVarint(std::uint64_t value) {
    while (value >= 0x80) {
        m_buffer[static_cast<std::size_t>(m_position++)] = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    m_buffer[static_cast<std::size_t>(m_position++)] = static_cast<std::uint8_t>(value);
}

void ProtoWriter::WriteUInt32(std::uint32_t value) {
    // 32 bits in groups of seven take at most five bytes; 64 bits take ten.
    DemandSpace(5);
    PutVarint(value);
}

void ProtoWriter::WriteInt32(std::int32_t value) {
    // Sign-extended to 64 bits, a negative value is the same ten bytes either way.
    WriteInt64(value);
}

// Zigzag keeps small negative values short: value >> 31 is 0 or all ones, so 2 becomes 4 and -2
// becomes 3.
void ProtoWriter::WriteSInt32(std::int32_t value) {
    WriteUInt32((static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void ProtoWriter::WriteUInt64(std::uint64_t value) {
    DemandSpace(10);
    PutVarint(value);
}

void ProtoWriter::WriteInt64(std::int64_t value) {
    WriteUInt64(static_cast<std::uint64_t>(value));
}

void ProtoWriter::WriteSInt64(std::int64_t value) {
    WriteUInt64((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void ProtoWriter::WriteFixed32(std::int32_t value) {
    DemandSpace(4);
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        m_buffer[static_cast<std::size_t>(m_position++)] =
            static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

void ProtoWriter::WriteFixed64(std::int64_t value) {
    DemandSpace(8);
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        m_buffer[static_cast<std::size_t>(m_position++)] =
            static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

void ProtoWriter::WriteFloat(float value) {
    WriteFixed32(std::bit_cast<std::int32_t>(value));
}

void ProtoWriter::WriteDouble(double value) {
    WriteFixed64(std::bit_cast<std::int64_t>(value));
}

void ProtoWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxSize) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a message holds at most 2 GB");
    }
    // Five bytes is the longest prefix a length within MaxSize can take; what a shorter prefix
    // leaves over stays free for later writes.
    DemandSpace(bytes.size() + 5);
    PutVarint(bytes.size());
    // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) {
        std::memcpy(m_buffer.data() + m_position, bytes.data(), bytes.size());
        m_position += static_cast<int>(bytes.size());
    }
}

void ProtoWriter::WriteString(std::string_view text) {
    WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> ProtoWriter::GetBytes() const {
    return std::vector<std::uint8_t>(m_buffer.begin(), m_buffer.begin() + m_position);
}

}  // namespace Dorva
