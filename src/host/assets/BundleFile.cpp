/*
 * Reads a bundle file: a header, an index, then the data of the entries. The constructor checks
 * the whole index before an entry can be asked for, so Find and Read work on unique names and on
 * ranges that lay inside the file when it was opened. Read fetches one entry on demand, verifies
 * it and inflates it if needed. Failures leave as Error: IO when the file cannot be opened or
 * read, Format when its contents are wrong.
 */
#include "host/assets/BundleFile.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cstring>

namespace Orrin {

namespace {

// Walks the index with one cursor, which cannot pass the end because Need runs before it advances.
// It keeps references, so the bytes and the file name must outlive it.
class IndexReader {
public:
    IndexReader(const std::vector<std::uint8_t>& bytes, const std::string& file)
        : m_bytes(bytes), m_file(file) {}

    // Lowest byte first: with width 2, the bytes 02 01 give 2 + 1 * 256 = 258.
    std::uint64_t Number(int width) {
        Need(static_cast<std::size_t>(width));
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            value |= std::uint64_t(m_bytes[m_at + static_cast<std::size_t>(i)]) << (8 * i);
        }
        m_at += static_cast<std::size_t>(width);
        return value;
    }
    // A two-byte length and then that many bytes, so a text holds at most 65535.
    std::string Text() {
        auto length = static_cast<std::size_t>(Number(2));
        Need(length);
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return text;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    void Need(std::size_t count) const {
        // m_at is at most the size, so the difference cannot wrap.
        if (m_bytes.size() - m_at < count) {
            Throw(ErrorKind::Format, fmt::format("the bundle {} has a truncated index", m_file));
        }
    }
    const std::vector<std::uint8_t>& m_bytes;
    const std::string& m_file;
    std::size_t m_at = 0;
};

}  // namespace

BundleFile::BundleFile(const std::filesystem::path& path) : m_path(path) {
    m_file.reset(std::fopen(path.c_str(), "rb"));
    if (m_file == nullptr) {
        Throw(ErrorKind::IO,
              fmt::format("cannot open the bundle {}: {}", path.string(), std::strerror(errno)));
    }
    ReadIndex();
}

BundleFile::~BundleFile() = default;

// All reads share one file position, so each seeks first. A short read counts as a failure.
void BundleFile::ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
    if (fseeko(m_file.get(), static_cast<off_t>(offset), SEEK_SET) != 0 ||
        std::fread(out, 1, size, m_file.get()) != size) {
        Throw(ErrorKind::IO, fmt::format("cannot read the bundle {}", m_path.string()));
    }
}

void BundleFile::ReadIndex() {
    const std::string file = m_path.string();
    if (fseeko(m_file.get(), 0, SEEK_END) != 0) {
        Throw(ErrorKind::IO, fmt::format("cannot read the bundle {}", file));
    }
    m_fileSize = static_cast<std::uint64_t>(ftello(m_file.get()));
    // Also guards the subtraction from m_fileSize below, which would wrap for a file smaller than
    // the header.
    if (m_fileSize < BundleFormat::HeaderSize) {
        Throw(ErrorKind::Format, fmt::format("{} is not a bundle", file));
    }
    std::uint8_t header[BundleFormat::HeaderSize];
    ReadAt(0, header, sizeof header);
    if (std::memcmp(header, BundleFormat::Magic, 4) != 0) {
        Throw(ErrorKind::Format, fmt::format("{} is not a bundle", file));
    }
    // Lowest byte first. Each byte is widened before the shift, because it would otherwise be
    // promoted to a signed int and a high top byte would not fit.
    auto u32 = [&](int at) {
        return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8 |
               std::uint32_t(header[at + 2]) << 16 | std::uint32_t(header[at + 3]) << 24;
    };
    if (u32(4) != BundleFormat::Version) {
        Throw(ErrorKind::Format, fmt::format("the bundle {} has version {}, not {}", file, u32(4),
                                             BundleFormat::Version));
    }
    std::uint64_t indexSize = u32(8);
    // Tested before the buffer is allocated, so a damaged size cannot ask for more memory than the
    // file has bytes.
    if (indexSize > m_fileSize - BundleFormat::HeaderSize) {
        Throw(ErrorKind::Format, fmt::format("the bundle {} has a truncated index", file));
    }
    std::vector<std::uint8_t> index(static_cast<std::size_t>(indexSize));
    ReadAt(BundleFormat::HeaderSize, index.data(), index.size());
    if (BundleFormat::Checksum(index.data(), index.size()) != u32(12)) {
        Throw(ErrorKind::Format, fmt::format("the index of the bundle {} is damaged", file));
    }
    IndexReader reader(index, file);
    auto count = reader.Number(4);
    const std::uint64_t dataStart = BundleFormat::HeaderSize + indexSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        BundleEntry entry;
        entry.name = reader.Text();
        entry.type = reader.Text();
        // A value other than 1 means stored as is, and the two sizes must then agree.
        entry.deflated = reader.Number(1) == 1;
        entry.offset = reader.Number(8);
        entry.storedSize = reader.Number(8);
        entry.size = reader.Number(8);
        entry.checksum = static_cast<std::uint32_t>(reader.Number(4));
        // The offset is tested against the file size first, so the subtraction cannot wrap, as
        // offset + storedSize could. In a file of 1000 bytes, offset 900 allows a storedSize of
        // 100 but not 101.
        bool inside = entry.offset >= dataStart && entry.offset <= m_fileSize &&
                      entry.storedSize <= m_fileSize - entry.offset;
        // Read allocates entry.size bytes for a deflated entry, so the size is capped here. An
        // entry that is not deflated is returned just as stored, hence the equal sizes.
        if (!inside || entry.size > BundleFormat::MaxEntrySize || entry.name.empty() ||
            (!entry.deflated && entry.size != entry.storedSize)) {
            Throw(ErrorKind::Format,
                  fmt::format("the bundle {} has a bad entry \"{}\"", file, entry.name));
        }
        m_entries.push_back(std::move(entry));
    }
    // Bytes left over mean that the entry count and the index size disagree.
    if (!reader.atEnd()) {
        Throw(ErrorKind::Format, fmt::format("the bundle {} has a malformed index", file));
    }
    m_byName.reserve(m_entries.size());
    // Done once m_entries is complete; the map holds positions in it. emplace refuses a name that
    // is already there, which would leave the second entry out of reach.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_byName.emplace(m_entries[i].name, i).second) {
            Throw(ErrorKind::Format,
                  fmt::format("the bundle {} lists \"{}\" twice", file, m_entries[i].name));
        }
    }
}

const BundleEntry* BundleFile::Find(std::string_view name) const {
    auto it = m_byName.find(name);
    // Points into m_entries, so it is valid only as long as this BundleFile.
    return it == m_byName.end() ? nullptr : &m_entries[it->second];
}

std::vector<std::uint8_t> BundleFile::Read(const BundleEntry& entry) const {
    std::vector<std::uint8_t> stored(static_cast<std::size_t>(entry.storedSize));
    ReadAt(entry.offset, stored.data(), stored.size());
    // The checksum covers the bytes as stored, still compressed, so damage is found before zlib
    // sees them.
    if (BundleFormat::Checksum(stored.data(), stored.size()) != entry.checksum) {
        Throw(ErrorKind::Format, fmt::format("the entry \"{}\" of the bundle {} is damaged",
                                             entry.name, m_path.string()));
    }
    if (!entry.deflated) {
        return stored;
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(entry.size));
    // Goes in as the room in `out` and comes back as the bytes written. Data that inflates to less
    // than entry.size still returns Z_OK, so the count is compared as well.
    uLongf produced = static_cast<uLongf>(out.size());
    int result =
        uncompress(out.data(), &produced, stored.data(), static_cast<uLong>(stored.size()));
    if (result != Z_OK || produced != out.size()) {
        Throw(ErrorKind::Format, fmt::format("the entry \"{}\" of the bundle {} is damaged",
                                             entry.name, m_path.string()));
    }
    return out;
}

}  // namespace Orrin
