#pragma once
// `ProtoReader`: reads the protocol-buffer wire format value by value, without a schema. The
// caller reads a field header (field number x 8 + wire type), decides what the field is, and
// calls the matching read or `Skip`.
//
// The reader does not copy the data: the caller keeps it alive and unchanged while reading.
// Every read, `Skip` included, checks its length against the bytes that remain and throws
// `IndexRange` rather than run past the end; nothing is allocated before that check.
#include "core/codecs/WireType.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Dorva {

class ProtoReader {
public:
    /// Data longer than 2 GB throws `ArgumentRange` naming "data".
    explicit ProtoReader(std::span<const std::uint8_t> data);

    int position() const { return m_pos; }

    /// False, with `header` 0, at the end of the data.
    bool TryReadFieldHeader(std::uint32_t& header);
    std::uint32_t ReadUInt32();
    /// Reads the 5-byte form and the 10-byte form that negative values take.
    std::int32_t ReadInt32();
    std::int32_t ReadSInt32();
    std::uint64_t ReadUInt64();
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    std::int64_t ReadSInt64();
    std::uint32_t ReadFixed32();
    std::uint64_t ReadFixed64();
    float ReadFloat();
    double ReadDouble();
    /// Throws `Format` with "Unexpected boolean value" for anything but 0 and 1.
    bool ReadBoolean();
    std::vector<std::uint8_t> ReadBytes();
    /// The bytes as UTF-8 text, unchecked.
    std::string ReadString();
    /// Moves past one value of the given wire type. Groups and unknown types throw
    /// `NotSupported` with an empty message.
    void Skip(WireType type);

private:
    std::uint8_t Next();
    void Require(std::uint64_t count) const;
    std::uint32_t ReadLength();

    int m_pos = 0;
    int m_length = 0;
    const std::uint8_t* m_data = nullptr;
};

}  // namespace Dorva
