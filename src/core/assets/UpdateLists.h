#pragma once
// The update lists: which files of a downloaded update replace or join the packaged ones.
//
// A list is JSON in the assets folder:
//
//     {"package": "com.studio.game", "packageVersion": "1.4.0",
//      "files": [{"name": "ui/main.awb", "location": "13", "md5": "…"}, …]}
//
// A file's location is its version, and the file lies in the assets folder as its versioned
// copy ("ui/main,13.awb"); a location beginning with "/" names a file left in the package. A
// list is switched in whole by one rename, so a reader sees the old list or the new one. A
// list that is malformed, belongs to another package or package version, or names a file
// twice, or one that is missing or does not match its digest, is reported in the log and not
// used.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Dorva {

struct UpdateFile {
    std::string name;
    std::string location;
    std::string md5;
};

struct UpdateList {
    std::string package;
    std::string packageVersion;
    std::vector<UpdateFile> files;
};

/// The package's identity, as the packer writes it beside the package index.
struct PackageIdentity {
    std::string package;
    std::string version;
};

class UpdateLists {
public:
    enum class Kind { Hot, Package };

    static std::filesystem::path PathOf(Kind kind);
    /// Replaces the list of that kind in one step. Throws `IO`.
    static void Install(Kind kind, const UpdateList& list);
    static std::string Write(const UpdateList& list);
    /// Throws `Format` for text that is not a list.
    static UpdateList Parse(std::string_view text);
    /// The installed package, or nothing when the package does not say.
    static std::optional<PackageIdentity> InstalledPackage();
    /// The (name, location) pairs of the installed list, checked as above; nothing when there
    /// is no list or it may not be used.
    static std::optional<std::vector<std::string>> Read(Kind kind);
    /// The hot-update list's pairs, as `Read(Kind::Hot)`.
    static std::optional<std::vector<std::string>> GetUpdateData() { return Read(Kind::Hot); }
    /// The package-update list's pairs, as `Read(Kind::Package)`.
    static std::optional<std::vector<std::string>> GetPkgUpdateData() {
        return Read(Kind::Package);
    }
};

}  // namespace Dorva
