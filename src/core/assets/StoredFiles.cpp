/*
 * Builds the table that says where each stored file is read from, and turns an entry into a full
 * path. `FillLocal` reads the package index, brings the copies in the assets folder up to date and
 * records the index for the next run, while `FillFromList` takes ready pairs and copies nothing.
 * Both check names before `Add` and skip refused ones with a log line. Neither empties the table
 * first, so filling it again without `Clear` throws at the first name it already holds.
 */
#include "core/assets/StoredFiles.h"

#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/script/LuaDLL.h"
#include "core/storage/FileHelper.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <fstream>

namespace Dorva {

namespace fs = std::filesystem;

namespace {

struct IndexLine {
    std::string name;
    std::string version;
    std::string flag;
};

/// Lines end at a line feed alone; a carriage return stays part of the last field.
std::vector<IndexLine> ParseIndex(std::string_view text) {
    std::vector<IndexLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        std::vector<std::string_view> fields;
        std::size_t at = 0;
        // Reads at most three fields and ignores what follows: "a,1,2,x" gives "a", "1" and "2". A
        // line with fewer than three, such as an empty one, is skipped.
        while (fields.size() < 3) {
            std::size_t comma = line.find(',', at);
            fields.push_back(line.substr(at, comma == line.npos ? line.npos : comma - at));
            if (comma == line.npos) {
                break;
            }
            at = comma + 1;
        }
        if (fields.size() == 3) {
            lines.push_back(
                {std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
        }
    }
    return lines;
}

std::string Trim(std::string_view text) {
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == text.npos) {
        return {};
    }
    auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// True means the entry must be skipped; the reason has been logged by then.
bool Refused(const std::string& name) {
    if (AssetFolders::StaysInside(name)) {
        return false;
    }
    Orrin::Log::Error(fmt::format("the asset list names \"{}\", which leaves its folder", name));
    return true;
}

// A version becomes part of a file name in the assets folder, so it is a plain word: no
// folder separator, no parent step.
bool RefusedVersion(const std::string& name, const std::string& version) {
    if (version.find_first_of("/\\") == std::string::npos &&
        version.find("..") == std::string::npos &&
        AssetFolders::StaysInside(AssetFolders::VersionedName(name, version))) {
        return false;
    }
    Orrin::Log::Error(
        fmt::format("the asset list gives \"{}\" the version \"{}\", which is no plain "
                    "name",
                    name, version));
    return true;
}

}  // namespace

void StoredFiles::Add(const std::string& name, StoredFile file) {
    if (!m_table.emplace(name, std::move(file)).second) {
        Orrin::ThrowArgument("name", fmt::format("\"{}\" is listed twice", name));
    }
}

const StoredFile* StoredFiles::Find(std::string_view name) const {
    auto it = m_table.find(name);
    return it == m_table.end() ? nullptr : &it->second;
}

// The location matters only in the assets folder. For "ui/main.awb" the location "12" gives
// "ui/main,12.awb" there, while an empty one or one starting with "/" gives the plain name. A file
// outside that folder is found under its plain name in the static folder.
fs::path StoredFiles::PathOf(std::string_view name, const StoredFile& file) {
    if (!file.inAssetsFolder) {
        return AssetFolders::StaticFolder().string() + "/" + std::string(name);
    }
    const bool versioned = !file.location.empty() && file.location.front() != '/';
    return AssetFolders::AssetsFolder().string() + "/" +
           (versioned ? AssetFolders::VersionedName(name, file.location) : std::string(name));
}

void StoredFiles::FillLocal() {
    const fs::path assets = AssetFolders::AssetsFolder();
    const fs::path cacheIndex = assets.string() + "/CacheLocalIndex";
    // Name to version as recorded by the last completed run. A skipped line counts as never
    // copied, so its file is copied again below.
    std::map<std::string, std::string> cached;
    if (auto text = FileHelper::ReadString(cacheIndex)) {
        for (IndexLine& line : ParseIndex(*text)) {
            if (line.flag != "0" && RefusedVersion(line.name, line.version)) {
                continue;
            }
            if (!cached.emplace(line.name, line.version).second) {
                Orrin::ThrowArgument("name", fmt::format("\"{}\" is listed twice", line.name));
            }
        }
    }
    const fs::path index = AssetFolders::PackageIndex();
    std::optional<std::string> text = FileHelper::ReadString(index);
    // Without a package index the table gains nothing and the recorded index stays as it was.
    if (!text) {
        return;
    }
    const std::string staticFolder = AssetFolders::StaticFolder().string();
    for (IndexLine& line : ParseIndex(*text)) {
        // Flag "0" means the file is read from the package: its name is trimmed and nothing is
        // copied. With another flag the name is used exactly as written.
        if (line.flag == "0") {
            std::string name = Trim(line.name);
            if (!Refused(name)) {
                Add(name, {"/", false});
            }
            continue;
        }
        if (Refused(line.name) || RefusedVersion(line.name, line.version)) {
            continue;
        }
        Add(line.name, {line.version, true});
        const fs::path copy =
            assets.string() + "/" + AssetFolders::VersionedName(line.name, line.version);
        std::error_code error;
        // An equal version is not enough, the copy must exist as well; this is how a copy that
        // failed earlier gets made again. When the version changed from 11 to 12, "ui/main,11.awb"
        // is removed before "ui/main,12.awb" is written. The error code keeps a failed removal
        // from throwing.
        if (auto it = cached.find(line.name); it != cached.end()) {
            if (it->second == line.version && fs::exists(copy, error)) {
                continue;
            }
            if (it->second != line.version) {
                fs::remove(
                    assets.string() + "/" + AssetFolders::VersionedName(line.name, it->second),
                    error);
            }
        }
        // Packaged files are stored plain, since they are also read where they lie.
        LuaDLL::luaX_copyFile(staticFolder + "/" + line.name, copy.string(), 0);
    }
    // Recorded last. If a duplicate name throws above, the old record remains, and the next run
    // still knows which earlier versions to remove.
    LuaDLL::luaX_copyFile(index.string(), cacheIndex.string(), 0);
}

void StoredFiles::FillFromList(const std::vector<std::string>& pairs) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string& name = pairs[i];
        const std::string& location = pairs[i + 1];
        // An empty location also means the assets folder, under the plain name. So "12" and "" are
        // looked for there, and "/" in the package. A refused pair is skipped and the rest still
        // enter the table; a repeated name throws in `Add`.
        const bool versioned = location.empty() || location.front() != '/';
        if (Refused(name) || (versioned && RefusedVersion(name, location))) {
            continue;
        }
        Add(name, {location, versioned});
    }
}

}  // namespace Dorva
