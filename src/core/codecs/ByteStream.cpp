#include "core/codecs/ByteStream.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Dorva {

namespace {

constexpr Endian Machine =
    std::endian::native == std::endian::little ? Endian::LittleEndian : Endian::BigEndian;
constexpr std::int64_t MaxSize = std::numeric_limits<int>::max();

// Copies a value's bytes, reversed when the wanted order is not the machine's.
void CopyOrdered(std::uint8_t* to, const std::uint8_t* from, std::size_t size, Endian endian) {
    if (endian == Machine) {
        std::memcpy(to, from, size);
    } else {
        std::reverse_copy(from, from + size, to);
    }
}

template <class T>
T Decode(const std::uint8_t* from, Endian endian) {
    T value;
    CopyOrdered(reinterpret_cast<std::uint8_t*>(&value), from, sizeof(T), endian);
    return value;
}

template <class T>
T DecodeAt(std::span<const std::uint8_t> bytes, int offset, Endian endian) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) + sizeof(T) > bytes.size()) {
        Orrin::ThrowArgument("offset", "the value runs past the end of the array");
    }
    return Decode<T>(bytes.data() + offset, endian);
}

template <class T>
void EncodeAt(T value, std::span<std::uint8_t> bytes, int offset, Endian endian) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) + sizeof(T) > bytes.size()) {
        Orrin::ThrowArgument("offset", "the value runs past the end of the array");
    }
    CopyOrdered(bytes.data() + offset, reinterpret_cast<const std::uint8_t*>(&value), sizeof(T),
                endian);
}

// Converts between UTF-8 and a named encoding; `from` or `to` is the named one.
std::string Convert(std::string_view text, const char* to, const char* from) {
    UErrorCode status = U_ZERO_ERROR;
    std::string out(text.size() * 4 + 16, '\0');
    int32_t written = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()),
                                   text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(static_cast<std::size_t>(written));
        written = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()), text.data(),
                               static_cast<int32_t>(text.size()), &status);
    }
    if (status == U_FILE_ACCESS_ERROR || status == U_ILLEGAL_ARGUMENT_ERROR) {
        Orrin::ThrowArgument("encoding", "is not a known text encoding");
    }
    if (U_FAILURE(status)) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("text could not be converted: {}", u_errorName(status)));
    }
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

ByteStream::ByteStream(int capacity)
    : m_capacity(std::max(capacity, 0)),
      m_buffer(m_capacity > 0 ? std::make_unique_for_overwrite<std::uint8_t[]>(
                                    static_cast<std::size_t>(m_capacity))
                              : nullptr) {}

ByteStream::Bytes ByteStream::ToArray() const {
    return Bytes(m_buffer.get(), m_buffer.get() + m_length);
}

void ByteStream::Clear(bool cleanup) {
    m_length = 0;
    m_position = 0;
    m_capacity = 0;
    if (cleanup) {
        m_buffer.reset();
    }
}

void ByteStream::Skip(int count) {
    if (count < 0) {
        Orrin::ThrowArgumentRange("count", "must not be negative");
    }
    m_position += std::min(count, bytesAvailable());
}

int ByteStream::Find(std::uint8_t b) const {
    if (bytesAvailable() == 0) {
        return -1;
    }
    const std::uint8_t* start = m_buffer.get() + m_position;
    const void* found = std::memchr(start, b, static_cast<std::size_t>(bytesAvailable()));
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - start) : -1;
}

void ByteStream::CheckAvailable(int size) const {
    if (size > bytesAvailable()) {
        Orrin::Throw(Orrin::ErrorKind::IndexRange, "bytesAvailable");
    }
}

std::uint8_t ByteStream::ReadUnsignedByte() {
    CheckAvailable(1);
    return m_buffer[static_cast<std::size_t>(m_position++)];
}

template <class T>
T ByteStream::Read() {
    CheckAvailable(sizeof(T));
    T value = Decode<T>(m_buffer.get() + m_position, m_endian);
    m_position += static_cast<int>(sizeof(T));
    return value;
}

std::string ByteStream::ReadUTFBytes(int length) {
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    CheckAvailable(length);
    std::string text(reinterpret_cast<const char*>(m_buffer.get() + m_position),
                     static_cast<std::size_t>(length));
    m_position += length;
    return text;
}

std::string ByteStream::ReadUTF() {
    CheckAvailable(2);
    int length = Decode<std::uint16_t>(m_buffer.get() + m_position, m_endian);
    CheckAvailable(2 + length);
    m_position += 2;
    return ReadUTFBytes(length);
}

std::string ByteStream::ReadMultiByte(int length, std::string_view encoding) {
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    CheckAvailable(length);
    std::string name(encoding);
    std::string text =
        Convert(std::string_view(reinterpret_cast<const char*>(m_buffer.get() + m_position),
                                 static_cast<std::size_t>(length)),
                "UTF-8", name.c_str());
    m_position += length;
    return text;
}

int ByteStream::ReadBytes(std::span<std::uint8_t> bytes, int offset) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) > bytes.size()) {
        Orrin::ThrowArgument("offset", "offset and length run past the end of the array");
    }
    int count =
        static_cast<int>(std::min<std::size_t>(bytes.size() - static_cast<std::size_t>(offset),
                                               static_cast<std::size_t>(bytesAvailable())));
    ReadBytes(bytes, offset, count);
    return count;
}

void ByteStream::ReadBytes(std::span<std::uint8_t> bytes, int offset, int length) {
    CheckRange(bytes.size(), offset, length);
    if (length == 0) {
        return;
    }
    CheckAvailable(length);
    std::memcpy(bytes.data() + offset, m_buffer.get() + m_position,
                static_cast<std::size_t>(length));
    m_position += length;
}

void ByteStream::CheckRange(std::size_t size, int offset, int length) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > size) {
        Orrin::ThrowArgument("length", "offset and length run past the end of the array");
    }
}

void ByteStream::ExpandCapacity(int size) {
    const std::int64_t needed = std::int64_t(m_length) + size;
    if (needed <= m_capacity) {
        return;
    }
    const int unread = bytesAvailable();
    // Dropping the read bytes in place pays only when they are at least as many as the bytes
    // that must move; otherwise a held backlog would be copied again for every small write.
    if (m_position > 0 && m_position >= unread && m_capacity - unread >= size) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_position, static_cast<std::size_t>(unread));
        m_length = unread;
        m_position = 0;
        return;
    }
    if (std::int64_t(unread) + size > MaxSize) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a byte stream holds at most 2 GB");
    }
    const std::int64_t rounded = (std::int64_t(size) + 255) / 256 * 256;
    const std::int64_t grown = std::min(
        std::max(std::int64_t(m_capacity) + rounded, std::int64_t(m_capacity) * 2), MaxSize);
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(grown));
    if (unread > 0) {
        std::memcpy(buffer.get(), m_buffer.get() + m_position, static_cast<std::size_t>(unread));
    }
    m_buffer = std::move(buffer);
    m_capacity = static_cast<int>(grown);
    m_length = unread;
    m_position = 0;
}

void ByteStream::Append(const std::uint8_t* data, int size) {
    ExpandCapacity(size);
    if (size > 0) {
        std::memcpy(m_buffer.get() + m_length, data, static_cast<std::size_t>(size));
        m_length += size;
    }
}

template <class T>
void ByteStream::Write(T value) {
    std::uint8_t bytes[sizeof(T)];
    CopyOrdered(bytes, reinterpret_cast<const std::uint8_t*>(&value), sizeof(T), m_endian);
    Append(bytes, sizeof(T));
}

void ByteStream::WriteByte(int value) {
    auto byte = static_cast<std::uint8_t>(value);
    Append(&byte, 1);
}

void ByteStream::WriteUTFBytes(std::string_view value) {
    if (value.size() > static_cast<std::size_t>(MaxSize)) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a byte stream holds at most 2 GB");
    }
    Append(reinterpret_cast<const std::uint8_t*>(value.data()), static_cast<int>(value.size()));
}

void ByteStream::WriteUTF(std::string_view value) {
    if (value.size() > 0xFFFF) {
        Orrin::ThrowArgumentRange("value", "longer than 65535 UTF-8 bytes");
    }
    ExpandCapacity(static_cast<int>(value.size()) + 2);
    Write(static_cast<std::uint16_t>(value.size()));
    WriteUTFBytes(value);
}

void ByteStream::WriteMultiByte(std::string_view value, std::string_view encoding) {
    std::string name(encoding);
    WriteUTFBytes(Convert(value, name.c_str(), "UTF-8"));
}

void ByteStream::WriteBytes(std::span<const std::uint8_t> bytes, int offset) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) > bytes.size()) {
        Orrin::ThrowArgument("offset", "offset and length run past the end of the array");
    }
    std::size_t length = bytes.size() - static_cast<std::size_t>(offset);
    if (length > static_cast<std::size_t>(MaxSize)) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a byte stream holds at most 2 GB");
    }
    WriteBytes(bytes, offset, static_cast<int>(length));
}

void ByteStream::WriteBytes(std::span<const std::uint8_t> bytes, int offset, int length) {
    CheckRange(bytes.size(), offset, length);
    Append(bytes.data() + offset, length);
}

// The widths the header's inline reads and writes use.
template std::int16_t ByteStream::Read<std::int16_t>();
template std::uint16_t ByteStream::Read<std::uint16_t>();
template std::int32_t ByteStream::Read<std::int32_t>();
template std::uint32_t ByteStream::Read<std::uint32_t>();
template std::int64_t ByteStream::Read<std::int64_t>();
template std::uint64_t ByteStream::Read<std::uint64_t>();
template float ByteStream::Read<float>();
template double ByteStream::Read<double>();
template void ByteStream::Write<std::int16_t>(std::int16_t);
template void ByteStream::Write<std::int32_t>(std::int32_t);
template void ByteStream::Write<std::int64_t>(std::int64_t);
template void ByteStream::Write<float>(float);
template void ByteStream::Write<double>(double);

std::int8_t ByteStream::ReadInt8(std::span<const std::uint8_t> bytes, int offset) {
    return DecodeAt<std::int8_t>(bytes, offset, Endian::LittleEndian);
}
std::int16_t ByteStream::ReadInt16(std::span<const std::uint8_t> bytes, int offset, Endian e) {
    return DecodeAt<std::int16_t>(bytes, offset, e);
}
std::int32_t ByteStream::ReadInt32(std::span<const std::uint8_t> bytes, int offset, Endian e) {
    return DecodeAt<std::int32_t>(bytes, offset, e);
}
std::int64_t ByteStream::ReadInt64(std::span<const std::uint8_t> bytes, int offset, Endian e) {
    return DecodeAt<std::int64_t>(bytes, offset, e);
}
float ByteStream::ReadFloat(std::span<const std::uint8_t> bytes, int offset, Endian e) {
    return DecodeAt<float>(bytes, offset, e);
}
double ByteStream::ReadDouble(std::span<const std::uint8_t> bytes, int offset, Endian e) {
    return DecodeAt<double>(bytes, offset, e);
}

void ByteStream::WriteValue(std::int16_t v, std::span<std::uint8_t> b, int offset, Endian e) {
    EncodeAt(v, b, offset, e);
}
void ByteStream::WriteValue(std::int32_t v, std::span<std::uint8_t> b, int offset, Endian e) {
    EncodeAt(v, b, offset, e);
}
void ByteStream::WriteValue(std::int64_t v, std::span<std::uint8_t> b, int offset, Endian e) {
    EncodeAt(v, b, offset, e);
}
void ByteStream::WriteValue(float v, std::span<std::uint8_t> b, int offset, Endian e) {
    EncodeAt(v, b, offset, e);
}
void ByteStream::WriteValue(double v, std::span<std::uint8_t> b, int offset, Endian e) {
    EncodeAt(v, b, offset, e);
}

}  // namespace Dorva
