// Walks any bytes as a message of unknown fields, reading each value by its wire type.
#include "base/Error.h"
#include "core/codecs/ProtoReader.h"

#include <cstdint>
#include <span>

using Dorva::ProtoReader;
using Dorva::WireType;

// Reads headers until none is left or a read throws Orrin::Error, which ends the walk as an
// expected result. The low three bits of a header are the wire type and the rest is the field
// number, which here only picks the group of read methods to try. A typed read is called only for
// a wire type that it fits; other types go to Skip, so that the next header is read from the right
// place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProtoReader reader(std::span<const std::uint8_t>(data, size));
    std::uint32_t header = 0;
    try {
        while (reader.TryReadFieldHeader(header)) {
            auto type = static_cast<WireType>(header & 7);
            // Header 10, for example, is field 1 with wire type 2, so it takes case 1; field 5
            // would take the same case.
            switch ((header >> 3) % 4) {
                case 0:
                    reader.Skip(type);
                    break;
                case 1:
                    if (type == WireType::String) {
                        reader.ReadString();
                    } else if (type == WireType::Variant) {
                        reader.ReadInt32();
                    } else {
                        reader.Skip(type);
                    }
                    break;
                case 2:
                    if (type == WireType::Variant) {
                        reader.ReadSInt64();
                    } else if (type == WireType::Fixed64) {
                        reader.ReadDouble();
                    } else {
                        reader.Skip(type);
                    }
                    break;
                default:
                    if (type == WireType::String) {
                        reader.ReadBytes();
                    } else if (type == WireType::Variant) {
                        reader.ReadBoolean();
                    } else {
                        reader.Skip(type);
                    }
            }
        }
    } catch (const Orrin::Error&) {
    }
    return 0;
}
