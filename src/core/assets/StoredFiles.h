#pragma once
// The stored-files table: for every packaged file (bundles, sound banks, other catalogued
// files), whether it is read where it lies in the package or from the writable assets folder.
//
// A file in the assets folder that has a version (its location text) lies there as a versioned
// copy, "ui/main,12.awb"; writing, deleting and finding copies all use that one name. Names
// that would leave their folder are refused and logged.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dorva {

struct StoredFile {
    std::string location;  // "/" or a version text
    bool inAssetsFolder = false;
};

class StoredFiles {
public:
    void Clear() { m_table.clear(); }
    /// Throws `Argument` for a name the table holds already.
    void Add(const std::string& name, StoredFile file);
    const StoredFile* Find(std::string_view name) const;
    std::size_t size() const { return m_table.size(); }
    const std::map<std::string, StoredFile, std::less<>>& entries() const { return m_table; }

    /// The full path of a stored file.
    static std::filesystem::path PathOf(std::string_view name, const StoredFile& file);

    /// Fills the table from the package index, copying what the index says to copy and what
    /// changed since the last time, and then records the index as "CacheLocalIndex". A copy
    /// that fails is logged, leaves nothing behind, and is tried again next time.
    void FillLocal();
    /// Fills the table from (name, location) pairs; a last name without a partner is ignored.
    void FillFromList(const std::vector<std::string>& pairs);

private:
    std::map<std::string, StoredFile, std::less<>> m_table;
};

}  // namespace Dorva
