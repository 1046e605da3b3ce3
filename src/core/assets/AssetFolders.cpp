/*
 * Takes the catalogue's folder paths from the framework helper, and checks and builds file names
 * purely as text, without touching the disk.
 */
#include "core/assets/AssetFolders.h"

#include "core/framework/DorvaHelper.h"

namespace Dorva {

std::filesystem::path AssetFolders::StaticFolder() {
    return DorvaHelper::staticAssetsPath();
}

std::filesystem::path AssetFolders::AssetsFolder() {
    return DorvaHelper::assetsPath();
}

std::filesystem::path AssetFolders::PackageIndex() {
    return DorvaHelper::staticAssetsIndexPath();
}

std::filesystem::path AssetFolders::PackageInfo() {
    return StaticFolder().string() + "/PackageInfo.json";
}

// Both slash kinds split the name, and only a whole part equal to ".." is refused: "a..b/c"
// passes, while "a/../b" fails even though it would end up inside.
bool AssetFolders::StaysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        std::string_view part = name.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

std::string AssetFolders::VersionedName(std::string_view name, std::string_view version) {
    auto slash = name.find_last_of('/');
    auto dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "v1.2/main" with version 7 gives
    // "v1.2/main,7".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(name) + "," + std::string(version);
    }
    return std::string(name.substr(0, dot)) + "," + std::string(version) +
           std::string(name.substr(dot));
}

}  // namespace Dorva
