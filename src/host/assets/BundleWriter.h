#pragma once
// Writes bundle files (see BundleFormat.h). The same entries in the same order give the same
// bytes: nothing of the time or the machine goes into a bundle.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Orrin {

class BundleWriter {
public:
    /// Adds an entry; `deflate` stores it compressed when that makes it smaller. Throws
    /// `Argument` for an empty or repeated name.
    void Add(std::string name, std::string type, std::span<const std::uint8_t> bytes,
             bool deflate = false);
    void Add(std::string name, std::string type, std::string_view text, bool deflate = false);
    std::size_t count() const { return m_entries.size(); }
    /// The whole file.
    std::vector<std::uint8_t> Finish() const;
    /// Writes the file in one step: a crash leaves the old file or the new one. Throws `IO`.
    void WriteTo(const std::filesystem::path& path) const;

private:
    struct Pending {
        std::string name;
        std::string type;
        bool deflated;
        std::uint64_t size;
        std::vector<std::uint8_t> stored;
    };
    std::vector<Pending> m_entries;
};

}  // namespace Orrin
