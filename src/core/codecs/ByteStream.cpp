/*
 * Keeps a byte queue in one ring buffer and converts the numbers and text that pass through it.
 * Writes go through Append, which has ExpandCapacity make room and then copies in at the ring's
 * end. Reads check first that enough bytes are available, copy them out with CopyOut and move the
 * position. Logical offsets count from m_head, and Wrap turns them into ring indices. The static
 * functions near the end apply the same byte-order conversion to a caller's array and use no
 * stream state. Text in named encodings is converted by ICU.
 */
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
// Length, position and capacity are ints, so the ring cannot outgrow the largest int. The constant
// is 64-bit so that the sums compared with it are not cut short.
constexpr std::int64_t MaxSize = std::numeric_limits<int>::max();

// Copies a value's bytes, reversed when the wanted order is not the machine's.
void CopyOrdered(std::uint8_t* to, const std::uint8_t* from, std::size_t size, Endian endian) {
    // The two ranges must not overlap in either branch. On a little-endian machine the 16-bit
    // value 0x0102 lies in memory as 02 01; wanted big-endian, it comes out reversed as 01 02.
    if (endian == Machine) {
        std::memcpy(to, from, size);
    } else {
        std::reverse_copy(from, from + size, to);
    }
}

// Builds the value by copying bytes rather than by casting the pointer, so `from` needs no
// alignment. The caller must have made sure that sizeof(T) bytes can be read there.
template <class T>
T Decode(const std::uint8_t* from, Endian endian) {
    T value;
    CopyOrdered(reinterpret_cast<std::uint8_t*>(&value), from, sizeof(T), endian);
    return value;
}

template <class T>
T DecodeAt(std::span<const std::uint8_t> bytes, int offset, Endian endian) {
    // The sign is tested before the cast below, which would turn -1 into a huge unsigned number.
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    // Offset 4 of an 8-byte array takes a 4-byte value, since 4 + 4 = 8; offset 5 gives 9 and
    // throws.
    if (static_cast<std::size_t>(offset) + sizeof(T) > bytes.size()) {
        Orrin::ThrowArgument("offset", "the value runs past the end of the array");
    }
    return Decode<T>(bytes.data() + offset, endian);
}

// The mirror of DecodeAt. Both checks come before the copy, so a value that does not fit leaves
// the array as it was.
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
    // Room for the first try is four bytes for each input byte plus 16, so 10 bytes of text get
    // 56.
    std::string out(text.size() * 4 + 16, '\0');
    int32_t written = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()),
                                   text.data(), static_cast<int32_t>(text.size()), &status);
    // On overflow ICU still returns the full length it needs, which sizes the second try exactly.
    // The status has to be reset first, because ICU functions do nothing when they are handed a
    // failure.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(static_cast<std::size_t>(written));
        written = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()), text.data(),
                               static_cast<int32_t>(text.size()), &status);
    }
    // ICU reports a converter it cannot find as a file access error. This test must precede the
    // general one, which would report a wrong name as bad text.
    if (status == U_FILE_ACCESS_ERROR || status == U_ILLEGAL_ARGUMENT_ERROR) {
        Orrin::ThrowArgument("encoding", "is not a known text encoding");
    }
    // ICU warnings, such as a result that left no room for a terminating zero, do not count as
    // failures; the string brings its own terminator.
    if (U_FAILURE(status)) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("text could not be converted: {}", u_errorName(status)));
    }
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

// The buffer's initialiser reads m_capacity, which works because the class declares m_capacity
// before m_buffer. The storage starts uninitialised, and with capacity 0 there is none until the
// first write.
ByteStream::ByteStream(int capacity)
    : m_capacity(std::max(capacity, 0)),
      m_buffer(m_capacity > 0 ? std::make_unique_for_overwrite<std::uint8_t[]>(
                                    static_cast<std::size_t>(m_capacity))
                              : nullptr) {}

// One subtraction is enough because the sum stays below twice the capacity: with capacity 8, 6 + 5
// = 11 becomes 3. The sum is 64-bit since two large ints could overflow an int.
int ByteStream::Wrap(std::int64_t at) const {
    return static_cast<int>(at >= m_capacity ? at - m_capacity : at);
}

// Checks nothing against m_length, so callers must ask only for bytes the stream holds. The range
// may run over the ring's end and is then copied in two parts. With capacity 8 and m_head 6, five
// bytes from offset 0 start at index 6: two come from indices 6 and 7, three from 0 to 2.
void ByteStream::CopyOut(int from, std::uint8_t* to, int size) const {
    // An empty stream may have no buffer at all, so nothing below may run for size 0.
    if (size <= 0) {
        return;
    }
    const int start = Wrap(std::int64_t(m_head) + from);
    const int first = std::min(size, m_capacity - start);
    std::memcpy(to, m_buffer.get() + start, static_cast<std::size_t>(first));
    std::memcpy(to + first, m_buffer.get(), static_cast<std::size_t>(size - first));
}

// The size must already be checked by the caller: a negative one would become a huge string
// length.
std::string ByteStream::TextAt(int from, int size) const {
    std::string text(static_cast<std::size_t>(size), '\0');
    CopyOut(from, reinterpret_cast<std::uint8_t*>(text.data()), size);
    return text;
}

ByteStream::Bytes ByteStream::ToArray() const {
    Bytes bytes(static_cast<std::size_t>(m_length));
    CopyOut(0, bytes.data(), m_length);
    return bytes;
}

// The capacity becomes 0 even when the storage is kept, so the next write of any bytes allocates a
// new buffer and releases the old one then. The byte order stays as set.
void ByteStream::Clear(bool cleanup) {
    m_length = 0;
    m_position = 0;
    m_capacity = 0;
    m_head = 0;
    if (cleanup) {
        m_buffer.reset();
    }
}

// Skipping too far is not an error, unlike reading too far: with 3 bytes left, Skip(10) moves by
// 3.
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
    // The unread bytes may wrap, so the part up to the ring's end is searched first, which also
    // keeps the result the nearest match. With capacity 8, start 6 and five unread bytes, a match
    // at ring index 1 is at distance 2 + 1 = 3.
    const int start = Wrap(std::int64_t(m_head) + m_position);
    const int first = std::min(bytesAvailable(), m_capacity - start);
    const std::uint8_t* at = m_buffer.get() + start;
    if (const void* found = std::memchr(at, b, static_cast<std::size_t>(first))) {
        return static_cast<int>(static_cast<const std::uint8_t*>(found) - at);
    }
    const void* found =
        std::memchr(m_buffer.get(), b, static_cast<std::size_t>(bytesAvailable() - first));
    return found
               ? first + static_cast<int>(static_cast<const std::uint8_t*>(found) - m_buffer.get())
               : -1;
}

void ByteStream::CheckAvailable(int size) const {
    if (size > bytesAvailable()) {
        Orrin::Throw(Orrin::ErrorKind::IndexRange, "bytesAvailable");
    }
}

std::uint8_t ByteStream::ReadUnsignedByte() {
    CheckAvailable(1);
    std::uint8_t byte = 0;
    CopyOut(m_position++, &byte, 1);
    return byte;
}

// The bytes go through a local array because a value may lie across the ring's end. The position
// moves last, so a read that throws in CheckAvailable consumes nothing.
template <class T>
T ByteStream::Read() {
    CheckAvailable(sizeof(T));
    std::uint8_t bytes[sizeof(T)];
    CopyOut(m_position, bytes, sizeof(T));
    T value = Decode<T>(bytes, m_endian);
    m_position += static_cast<int>(sizeof(T));
    return value;
}

std::string ByteStream::ReadUTFBytes(int length) {
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    CheckAvailable(length);
    std::string text = TextAt(m_position, length);
    m_position += length;
    return text;
}

std::string ByteStream::ReadUTF() {
    // The count is only peeked at until the whole string is known to be there; a caller can then
    // wait for more bytes and call again. Little-endian 05 00 means 5, so 7 bytes must be
    // available before the position moves.
    CheckAvailable(2);
    std::uint8_t count[2];
    CopyOut(m_position, count, 2);
    int length = Decode<std::uint16_t>(count, m_endian);
    CheckAvailable(2 + length);
    m_position += 2;
    return ReadUTFBytes(length);
}

std::string ByteStream::ReadMultiByte(int length, std::string_view encoding) {
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    CheckAvailable(length);
    // ICU wants a zero-terminated name, which a string_view does not promise.
    std::string name(encoding);
    // The conversion may throw, so the position moves only after it. `length` counts encoded
    // bytes, not characters or bytes of the result.
    std::string text = Convert(TextAt(m_position, length), "UTF-8", name.c_str());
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
    // The smaller of the two sizes is never above bytesAvailable(), so it fits an int, and the
    // ranged call below cannot fail on it. With nothing to read the result is 0.
    int count =
        static_cast<int>(std::min<std::size_t>(bytes.size() - static_cast<std::size_t>(offset),
                                               static_cast<std::size_t>(bytesAvailable())));
    ReadBytes(bytes, offset, count);
    return count;
}

void ByteStream::ReadBytes(std::span<std::uint8_t> bytes, int offset, int length) {
    // The caller's array is checked before the stream, so when both are too short the error names
    // the array's range.
    CheckRange(bytes.size(), offset, length);
    if (length == 0) {
        return;
    }
    CheckAvailable(length);
    CopyOut(m_position, bytes.data() + offset, length);
    m_position += length;
}

// Two non-negative ints added as size_t cannot overflow, so the sum can be compared directly. A
// range that ends exactly at the array's end passes, as does an empty one there.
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

// Makes sure that `size` more bytes fit after m_length, trying three ways in order: use the free
// room, drop the read bytes, or move the unread ones to a larger buffer. Callers must not keep
// ring indices across this call, since the last two change m_head.
void ByteStream::ExpandCapacity(int size) {
    const std::int64_t needed = std::int64_t(m_length) + size;
    if (needed <= m_capacity) {
        return;
    }
    const int unread = bytesAvailable();
    // Dropping the read bytes only moves the ring's start.
    if (m_position > 0 && m_capacity - unread >= size) {
        // With capacity 256, 256 bytes held and 200 of them read, a write of 100 finds 200 bytes
        // free. The start moves on by 200, the length becomes 56 and the position 0.
        m_head = Wrap(std::int64_t(m_head) + m_position);
        m_length = unread;
        m_position = 0;
        return;
    }
    // Tested before anything changes, so a write that is too large leaves the stream intact.
    if (std::int64_t(unread) + size > MaxSize) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a byte stream holds at most 2 GB");
    }
    // At capacity 256 a 10-byte write adds 256 bytes, more than an eighth (32), giving 512. At
    // capacity 8192 the eighth (1024) is larger, giving 9216.
    const std::int64_t rounded = (std::int64_t(size) + 255) / 256 * 256;
    // Growing by an eighth keeps appends linear overall, and keeps a queue's ring close to what
    // it holds: a ring twice as large as a big backlog falls out of the cache and costs about
    // twice as much per byte.
    const std::int64_t grown = std::min(
        std::max(std::int64_t(m_capacity) + rounded, std::int64_t(m_capacity) + m_capacity / 8),
        MaxSize);
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(grown));
    // Must run while m_head, m_capacity and m_position still describe the old ring. The copy lays
    // the unread bytes out from index 0, which is why the head and position restart at 0.
    CopyOut(m_position, buffer.get(), unread);
    m_buffer = std::move(buffer);
    m_capacity = static_cast<int>(grown);
    m_head = 0;
    m_length = unread;
    m_position = 0;
}

void ByteStream::Append(const std::uint8_t* data, int size) {
    ExpandCapacity(size);
    if (size <= 0) {
        return;
    }
    // Computed after ExpandCapacity, which may have moved the head or replaced the buffer. The
    // free room can wrap too, so the copy has two parts like the one in CopyOut.
    const int end = Wrap(std::int64_t(m_head) + m_length);
    const int first = std::min(size, m_capacity - end);
    std::memcpy(m_buffer.get() + end, data, static_cast<std::size_t>(first));
    std::memcpy(m_buffer.get(), data + first, static_cast<std::size_t>(size - first));
    m_length += size;
}

template <class T>
void ByteStream::Write(T value) {
    std::uint8_t bytes[sizeof(T)];
    CopyOrdered(bytes, reinterpret_cast<const std::uint8_t*>(&value), sizeof(T), m_endian);
    Append(bytes, sizeof(T));
}

// Keeps the low eight bits: 300 is written as 44 and -1 as 255.
void ByteStream::WriteByte(int value) {
    auto byte = static_cast<std::uint8_t>(value);
    Append(&byte, 1);
}

void ByteStream::WriteUTFBytes(std::string_view value) {
    // The size is checked before it is narrowed to the int that Append takes.
    if (value.size() > static_cast<std::size_t>(MaxSize)) {
        Orrin::Throw(Orrin::ErrorKind::Overflow, "a byte stream holds at most 2 GB");
    }
    Append(reinterpret_cast<const std::uint8_t*>(value.data()), static_cast<int>(value.size()));
}

void ByteStream::WriteUTF(std::string_view value) {
    if (value.size() > 0xFFFF) {
        Orrin::ThrowArgumentRange("value", "longer than 65535 UTF-8 bytes");
    }
    // Reserves room for count and text together. Otherwise the count could be written and the text
    // then fail, leaving a prefix with nothing behind it.
    ExpandCapacity(static_cast<int>(value.size()) + 2);
    Write(static_cast<std::uint16_t>(value.size()));
    WriteUTFBytes(value);
}

void ByteStream::WriteMultiByte(std::string_view value, std::string_view encoding) {
    std::string name(encoding);
    // The text is converted in full before anything is appended, so a failed conversion writes
    // nothing.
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
// Write<std::uint16_t> needs no line here because its caller, WriteUTF, is defined above. A new
// width used inline in the header does, or the program will not link.
template void ByteStream::Write<std::int16_t>(std::int16_t);
template void ByteStream::Write<std::int32_t>(std::int32_t);
template void ByteStream::Write<std::int64_t>(std::int64_t);
template void ByteStream::Write<float>(float);
template void ByteStream::Write<double>(double);

// The byte order passed on has no effect, as a single byte reversed is itself.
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

ByteStream::Bytes ByteStream::GetValueBytes(std::span<const std::uint8_t> bytes, int& offset,
                                            int length, Endian endian) {
    if (offset < 0) {
        Orrin::ThrowArgumentRange("offset", "must not be negative");
    }
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > bytes.size()) {
        Orrin::ThrowArgument("offset", "the value runs past the end of the array");
    }
    // The whole array is copied, not just the value, so that the caller's `offset` still points at
    // the value in the result.
    if (endian == Machine) {
        return Bytes(bytes.begin(), bytes.end());
    }
    // Reverse iterators pick the range from its last byte to its first. For 8 bytes, offset 2 and
    // length 4, it starts 8 - 2 - 4 = 2 from the back, at index 5, and ends after index 2.
    Bytes reversed(bytes.rbegin() + (static_cast<std::ptrdiff_t>(bytes.size()) - offset - length),
                   bytes.rend() - offset);
    offset = 0;
    return reversed;
}

// The argument's type selects the overload and so the number of bytes written: a std::int16_t
// takes 2, a plain int 4. Cast the value when the field's width matters.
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
