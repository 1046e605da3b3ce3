/*
 * Writes update lists as JSON and reads them back as pairs ready for `StoredFiles::FillFromList`.
 * `Read` is the gate: it parses the text, compares the list's package and version with the
 * installed ones, then checks each file's name and digest. The first failure rejects the whole
 * list, so a caller gets the complete set of pairs or nothing. `Parse` reports bad text by
 * throwing, which `Read` turns into a log line.
 */
#include "core/assets/UpdateLists.h"

#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/assets/StoredFiles.h"
#include "core/storage/FileHelper.h"
#include "host/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Dorva {

using Json = nlohmann::json;

std::filesystem::path UpdateLists::PathOf(Kind kind) {
    return AssetFolders::AssetsFolder().string() +
           (kind == Kind::Hot ? "/HotUpdate.list" : "/PkgUpdate.list");
}

std::string UpdateLists::Write(const UpdateList& list) {
    Json files = Json::array();
    for (const UpdateFile& file : list.files) {
        files.push_back({{"name", file.name}, {"location", file.location}, {"md5", file.md5}});
    }
    Json root = {{"package", list.package},
                 {"packageVersion", list.packageVersion},
                 {"files", std::move(files)}};
    return root.dump(1, '\t') + "\n";
}

// The text is complete before `WriteString` runs, so a failure while building it leaves the
// installed list alone. The JSON library throws, for instance, on strings that are not valid
// UTF-8.
void UpdateLists::Install(Kind kind, const UpdateList& list) {
    FileHelper::WriteString(PathOf(kind), Write(list));
}

UpdateList UpdateLists::Parse(std::string_view text) {
    // With exceptions turned off, broken JSON gives a discarded value. That is no object, so it
    // ends in the same `Format` error as a list of the wrong shape.
    Json root = Json::parse(text, nullptr, false);
    // A missing field and one that is not a string raise the same error. Unknown fields are
    // ignored.
    auto textOf = [](const Json& node, const char* field) {
        auto it = node.find(field);
        if (it == node.end() || !it->is_string()) {
            Orrin::Throw(Orrin::ErrorKind::Format,
                         fmt::format("the update list lacks the text \"{}\"", field));
        }
        return it->get<std::string>();
    };
    if (!root.is_object() || !root.contains("files") || !root["files"].is_array()) {
        Orrin::Throw(Orrin::ErrorKind::Format, "the update list is not a list of files");
    }
    UpdateList list{textOf(root, "package"), textOf(root, "packageVersion"), {}};
    for (const Json& file : root["files"]) {
        if (!file.is_object()) {
            Orrin::Throw(Orrin::ErrorKind::Format,
                         "the update list has a file that is not a record");
        }
        list.files.push_back({textOf(file, "name"), textOf(file, "location"), textOf(file, "md5")});
    }
    return list;
}

std::optional<PackageIdentity> UpdateLists::InstalledPackage() {
    auto text = FileHelper::ReadString(AssetFolders::PackageInfo());
    if (!text) {
        return std::nullopt;
    }
    Json root = Json::parse(*text, nullptr, false);
    // The null default makes an absent field fail the string test like one of the wrong type. Both
    // give no identity, and `Read` then rejects the list.
    if (!root.is_object() || !root.value("package", Json()).is_string() ||
        !root.value("version", Json()).is_string()) {
        return std::nullopt;
    }
    return PackageIdentity{root["package"].get<std::string>(), root["version"].get<std::string>()};
}

std::optional<std::vector<std::string>> UpdateLists::Read(Kind kind) {
    const std::filesystem::path path = PathOf(kind);
    auto text = FileHelper::ReadString(path);
    if (!text) {
        return std::nullopt;
    }
    const std::string file = path.filename().string();
    UpdateList list;
    try {
        list = Parse(*text);
    } catch (const Orrin::Error& error) {
        Orrin::Log::Error(fmt::format("{} is not used: {}", file, error.message()));
        return std::nullopt;
    }
    auto installed = InstalledPackage();
    // Both texts must match exactly: a list made for "1.4.0" is ignored once "1.5.0" is installed.
    // This comes before the file loop, so an outdated list costs no hashing.
    if (!installed || installed->package != list.package ||
        installed->version != list.packageVersion) {
        Orrin::Log::Error(fmt::format("{} is not used: it belongs to the package {} {}, not {} {}",
                                      file, list.package, list.packageVersion,
                                      installed ? installed->package : "(unknown)",
                                      installed ? installed->version : ""));
        return std::nullopt;
    }
    std::vector<std::string> pairs;
    // These views point into the strings of `list.files`, which must not change while the set is
    // in use.
    std::set<std::string_view> names;
    for (const UpdateFile& entry : list.files) {
        if (!AssetFolders::StaysInside(entry.name)) {
            Orrin::Log::Error(
                fmt::format("{} is not used: \"{}\" leaves its folder", file, entry.name));
            return std::nullopt;
        }
        // Two places for one file: the table could take neither.
        if (!names.insert(entry.name).second) {
            Orrin::Log::Error(
                fmt::format("{} is not used: \"{}\" is listed twice", file, entry.name));
            return std::nullopt;
        }
        // The same rule as in `FillFromList`, so the digest is taken from the very file the table
        // will point to: "13" means the versioned copy, "/" the packaged file.
        StoredFile stored{entry.location, entry.location.empty() || entry.location.front() != '/'};
        const std::string digest = FileHelper::GetMD5Hash(StoredFiles::PathOf(entry.name, stored));
        // An empty digest stands for a file that could not be read. It is tested on its own, since
        // it would otherwise equal an empty "md5" in the list.
        if (digest.empty() || digest != entry.md5) {
            Orrin::Log::Error(
                fmt::format("{} is not used: \"{}\" {}", file, entry.name,
                            digest.empty() ? "is missing" : "does not match its digest"));
            return std::nullopt;
        }
        // Name, then location: `FillFromList` steps through the flat list two at a time and relies
        // on this order.
        pairs.push_back(entry.name);
        pairs.push_back(entry.location);
    }
    return pairs;
}

}  // namespace Dorva
