#pragma once
// `ProtoWriter`: writes the protocol-buffer wire format value by value. It has no field-header
// operation: write a header with `WriteUInt32(field number * 8 + wire type)`.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Dorva {

class ProtoWriter {
public:
    void WriteUInt32(std::uint32_t value);
    /// A negative value takes 10 bytes, as readers of 64-bit fields expect.
    void WriteInt32(std::int32_t value);
    void WriteSInt32(std::int32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteInt64(std::int64_t value);
    void WriteSInt64(std::int64_t value);
    void WriteFixed32(std::int32_t value);
    void WriteFixed64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBoolean(bool value) { WriteUInt32(value ? 1 : 0); }
    /// The length as a varint, then the bytes. More than 2 GB in all throws `Overflow`.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteString(std::string_view text);

    /// A copy of the bytes written so far.
    std::vector<std::uint8_t> GetBytes() const;
    int capacity() const { return static_cast<int>(m_buffer.size()); }

private:
    void DemandSpace(std::size_t size);
    void PutVarint(std::uint64_t value);

    std::vector<std::uint8_t> m_buffer;
    int m_position = 0;
};

}  // namespace Dorva
