/*
 * Collects entries in memory and lays them out as one bundle. Add compresses an entry at once when
 * asked, so Finish only has to measure, number and join stored bytes. Finish builds the index
 * before the header, because the header carries the index's size and checksum. It changes nothing
 * in the writer, so more entries can be added and the bundle built again. WriteTo puts Finish's
 * bytes in a temporary file beside the target and renames it into place.
 */
#include "host/assets/BundleWriter.h"

#include "base/Error.h"
#include "host/assets/BundleFormat.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <unordered_set>

namespace Orrin {

namespace {

// Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The length prefix has 16 bits. Add has already refused longer texts, so the cast drops nothing.
void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    PutU16(out, static_cast<std::uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> bytes) {
    // bound goes in as the room available, enough for the worst case, and compress2 sets it to the
    // size used; the resize below cuts off the rest.
    uLongf bound = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(bound);
    if (compress2(out.data(), &bound, bytes.data(), static_cast<uLong>(bytes.size()), 6) != Z_OK) {
        Throw(ErrorKind::IO, "deflating a bundle entry failed");
    }
    out.resize(bound);
    return out;
}

}  // namespace

void BundleWriter::Add(std::string name, std::string type, std::span<const std::uint8_t> bytes,
                       bool deflate) {
    if (name.empty() || name.size() > 0xFFFF || type.size() > 0xFFFF) {
        ThrowArgument("name", "must be 1 to 65535 bytes");
    }
    // Runs before any compression, so a refused entry leaves the list as it was. Names are
    // compared exactly, including case.
    for (const Pending& each : m_entries) {
        if (each.name == name) {
            ThrowArgument("name", fmt::format("\"{}\" is already in the bundle", name));
        }
    }
    Pending entry{std::move(name), std::move(type), false, bytes.size(), {}};
    // Entries of 64 bytes or fewer stay raw. Larger ones do too unless packing saves at least a
    // byte: 1000 bytes that pack to 1000 are stored as they are.
    if (deflate && bytes.size() > 64) {
        std::vector<std::uint8_t> packed = Deflate(bytes);
        if (packed.size() < bytes.size()) {
            entry.stored = std::move(packed);
            entry.deflated = true;
        }
    }
    if (!entry.deflated) {
        entry.stored.assign(bytes.begin(), bytes.end());
    }
    m_entries.push_back(std::move(entry));
}

void BundleWriter::Add(std::string name, std::string type, std::string_view text, bool deflate) {
    Add(std::move(name), std::move(type),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), deflate);
}

std::vector<std::uint8_t> BundleWriter::Finish() const {
    // The 4 is the entry count. An entry takes 33 fixed bytes plus its texts: "a.txt" of type
    // "Orrin.TextAsset" takes 33 + 5 + 15 = 53, which makes an index of 57. This sum must match
    // what the loop below writes, or the offsets point to the wrong place.
    std::size_t indexSize = 4;
    for (const Pending& each : m_entries) {
        indexSize += 2 + each.name.size() + 2 + each.type.size() + 1 + 8 + 8 + 8 + 4;
    }
    std::uint64_t offset = BundleFormat::HeaderSize + indexSize;
    std::vector<std::uint8_t> index;
    index.reserve(indexSize);
    PutU32(index, static_cast<std::uint32_t>(m_entries.size()));
    // Offsets count from the start of the file, so with a 57-byte index the first entry lies at 16
    // + 57 = 73. After the loop, total is the size of the whole file.
    std::uint64_t total = offset;
    for (const Pending& each : m_entries) {
        PutText(index, each.name);
        PutText(index, each.type);
        index.push_back(each.deflated ? 1 : 0);
        PutU64(index, total);
        PutU64(index, each.stored.size());
        PutU64(index, each.size);
        PutU32(index, BundleFormat::Checksum(each.stored.data(), each.stored.size()));
        total += each.stored.size();
    }
    std::vector<std::uint8_t> out;
    out.reserve(total);
    out.insert(out.end(), BundleFormat::Magic, BundleFormat::Magic + 4);
    PutU32(out, BundleFormat::Version);
    PutU32(out, static_cast<std::uint32_t>(index.size()));
    PutU32(out, BundleFormat::Checksum(index.data(), index.size()));
    out.insert(out.end(), index.begin(), index.end());
    // Must walk the entries in the same order as the index loop, since the offsets were summed in
    // that order.
    for (const Pending& each : m_entries) {
        out.insert(out.end(), each.stored.begin(), each.stored.end());
    }
    return out;
}

void BundleWriter::WriteTo(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> bytes = Finish();
    // A folder that cannot be made needs no report here: opening the temporary file then fails and
    // throws.
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::filesystem::path temp = path;
    temp += ".partial";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Stream errors stick, so this one test covers a failed open, write or flush.
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ignored);
            Throw(ErrorKind::IO, fmt::format("cannot write the bundle {}", path.string()));
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        // Uses its own error code, so the message below is still that of the rename.
        std::filesystem::remove(temp, ignored);
        Throw(ErrorKind::IO,
              fmt::format("cannot write the bundle {}: {}", path.string(), error.message()));
    }
}

}  // namespace Orrin
