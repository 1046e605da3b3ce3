#pragma once
// The catalogue's folders, as the framework helper names them: the read-only static folder
// inside the package and the writable assets folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace Dorva {

class AssetFolders {
public:
    static std::filesystem::path StaticFolder();
    static std::filesystem::path AssetsFolder();
    /// The package index in the static folder.
    static std::filesystem::path PackageIndex();
    /// The package's name and version, written beside the index by the packer.
    static std::filesystem::path PackageInfo();

    /// A name relative to its folder that stays inside it: not empty, not absolute, no ".."
    /// part, no drive.
    static bool StaysInside(std::string_view name);
    /// "ui/main.awb" with version 12 gives "ui/main,12.awb": the name of a versioned copy.
    static std::string VersionedName(std::string_view name, std::string_view version);
};

}  // namespace Dorva
