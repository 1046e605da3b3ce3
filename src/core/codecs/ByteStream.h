#pragma once
// `ByteStream`: a growable first-in, first-out byte buffer. Writes append at the end, reads
// consume from the read position, and multi-byte values use the stream's byte order (little-endian
// unless set). Strings are UTF-8, with a 16-bit byte count (`ReadUTF`, `WriteUTF`) or as a run of
// bytes of a given length.
//
// Bytes already read stay in the buffer (and in `ToArray`) until a write needs their room; then
// they are dropped. The buffer grows at least by the write rounded up to 256 bytes and at least
// by an eighth. It is a ring, so dropping read bytes moves nothing and a stream used as a queue
// copies each byte once in and once out, whatever it holds.
//
// Failures change nothing: a read of more than `bytesAvailable` throws `IndexRange` with the
// message "bytesAvailable"; a negative offset or length throws `ArgumentRange` naming it; a range
// past the end of the caller's array throws `Argument`. A stream belongs to one user at a time.
#include "core/codecs/Endian.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class ByteStream {
public:
    using Bytes = std::vector<std::uint8_t>;

    ByteStream() = default;
    /// A negative capacity counts as 0.
    explicit ByteStream(int capacity);

    Endian endian() const { return m_endian; }
    void setEndian(Endian endian) { m_endian = endian; }
    int bytesAvailable() const { return m_length - m_position; }
    int length() const { return m_length; }
    int position() const { return m_position; }
    int capacity() const { return m_capacity; }

    /// Bytes 0 to length - 1, whatever the read position.
    Bytes ToArray() const;
    /// Length, position and capacity become 0; with `cleanup` the storage is freed at once.
    void Clear(bool cleanup);
    /// Moves the read position by `count`, stopping at the end.
    void Skip(int count);
    /// The distance from the read position to the first byte equal to `b`, or -1.
    int Find(std::uint8_t b) const;
    /// Throws as a read of `size` bytes would when fewer are available.
    void CheckAvailable(int size) const;

    bool ReadBoolean() { return ReadUnsignedByte() != 0; }
    std::int8_t ReadByte() { return static_cast<std::int8_t>(ReadUnsignedByte()); }
    std::uint8_t ReadUnsignedByte();
    std::int16_t ReadShort() { return Read<std::int16_t>(); }
    std::uint16_t ReadUnsignedShort() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt() { return Read<std::int32_t>(); }
    std::uint32_t ReadUnsignedInt() { return Read<std::uint32_t>(); }
    std::int64_t ReadLong() { return Read<std::int64_t>(); }
    std::uint64_t ReadUnsignedLong() { return Read<std::uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    /// `length` bytes in the named text encoding ("UTF-8", "GBK", "ISO-8859-1" and so on),
    /// returned as UTF-8. An unknown encoding throws `Argument` naming "encoding".
    std::string ReadMultiByte(int length, std::string_view encoding);
    std::string ReadUTFBytes(int length);
    std::string ReadUTF();
    /// Copies min(array size - offset, available) bytes into `bytes` from `offset`; returns how
    /// many.
    int ReadBytes(std::span<std::uint8_t> bytes, int offset = 0);
    /// Copies exactly `length` bytes into `bytes` from `offset`.
    void ReadBytes(std::span<std::uint8_t> bytes, int offset, int length);

    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(int value);
    void WriteShort(int value) { Write(static_cast<std::int16_t>(value)); }
    void WriteInt(std::int32_t value) { Write(value); }
    void WriteLong(std::int64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    /// `value` (UTF-8) in the named text encoding, without a prefix.
    void WriteMultiByte(std::string_view value, std::string_view encoding);
    void WriteUTFBytes(std::string_view value);
    /// Throws `ArgumentRange` naming "value" when the text is longer than 65535 UTF-8 bytes,
    /// which the 16-bit count cannot say.
    void WriteUTF(std::string_view value);
    void WriteBytes(std::span<const std::uint8_t> bytes) { WriteBytes(bytes, 0); }
    void WriteBytes(std::span<const std::uint8_t> bytes, int offset);
    void WriteBytes(std::span<const std::uint8_t> bytes, int offset, int length);

    /// Values of one width at an offset of any array. A value that does not fit at `offset`
    /// throws `Argument` naming "offset".
    static std::int8_t ReadInt8(std::span<const std::uint8_t> bytes, int offset);
    static std::int16_t ReadInt16(std::span<const std::uint8_t> bytes, int offset, Endian endian);
    static std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, int offset, Endian endian);
    static std::int64_t ReadInt64(std::span<const std::uint8_t> bytes, int offset, Endian endian);
    static float ReadFloat(std::span<const std::uint8_t> bytes, int offset, Endian endian);
    static double ReadDouble(std::span<const std::uint8_t> bytes, int offset, Endian endian);
    /// The `length` bytes of one value at `offset`, in machine order. When `endian` is the
    /// machine's order they are the source as it is (a copy of all of it) and `offset` is left
    /// alone; otherwise a new array of just those bytes, reversed, and `offset` becomes 0. The
    /// value starts at `offset` of the result. Throws `ArgumentRange` for a negative offset or
    /// length and `Argument` naming "offset" when the value runs past the end of `bytes`.
    static Bytes GetValueBytes(std::span<const std::uint8_t> bytes, int& offset, int length,
                               Endian endian);
    static void WriteValue(std::int16_t value, std::span<std::uint8_t> bytes, int offset,
                           Endian endian = Endian::LittleEndian);
    static void WriteValue(std::int32_t value, std::span<std::uint8_t> bytes, int offset,
                           Endian endian = Endian::LittleEndian);
    static void WriteValue(std::int64_t value, std::span<std::uint8_t> bytes, int offset,
                           Endian endian = Endian::LittleEndian);
    static void WriteValue(float value, std::span<std::uint8_t> bytes, int offset,
                           Endian endian = Endian::LittleEndian);
    static void WriteValue(double value, std::span<std::uint8_t> bytes, int offset,
                           Endian endian = Endian::LittleEndian);

private:
    template <class T>
    T Read();
    template <class T>
    void Write(T value);
    void ExpandCapacity(int size);
    void Append(const std::uint8_t* data, int size);
    /// Copies `size` bytes from logical offset `from` (counted like `position`) out of the ring.
    void CopyOut(int from, std::uint8_t* to, int size) const;
    std::string TextAt(int from, int size) const;
    /// A ring index from a sum of two that are each below the capacity.
    int Wrap(std::int64_t at) const;
    static void CheckRange(std::size_t size, int offset, int length);

    int m_length = 0;
    int m_position = 0;
    int m_capacity = 0;
    /// Where logical byte 0 lies in the ring.
    int m_head = 0;
    std::unique_ptr<std::uint8_t[]> m_buffer;
    Endian m_endian = Endian::LittleEndian;
};

}  // namespace Dorva
