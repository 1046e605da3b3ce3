#pragma once
// An open bundle file: its index, read once, and the entries' bytes read on demand. The file
// stays open until this object goes away.
#include "host/assets/BundleFormat.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orrin {

class BundleFile {
public:
    /// Reads the header and the index. Throws `IO` when the file cannot be read and `Format`
    /// when it is not a well-formed bundle.
    explicit BundleFile(const std::filesystem::path& path);
    ~BundleFile();
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    const std::vector<BundleEntry>& entries() const { return m_entries; }
    /// The entry of that name, or null.
    const BundleEntry* Find(std::string_view name) const;
    /// The entry's bytes, inflated. Throws `Format` when its checksum fails, `IO` on a read
    /// error.
    std::vector<std::uint8_t> Read(const BundleEntry& entry) const;

private:
    void ReadIndex();
    void ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const;

    std::filesystem::path m_path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
    std::uint64_t m_fileSize = 0;
    std::vector<BundleEntry> m_entries;
    std::unordered_map<std::string_view, std::size_t> m_byName;
};

}  // namespace Orrin
