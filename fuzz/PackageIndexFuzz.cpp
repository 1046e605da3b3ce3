// The package index and the record of the copies made from it are read at every start: any
// pair of them must fill the stored-files table, copy only inside the data folder, or be
// refused with an error, never crash. The input holds the index, then after a 0xFF byte the
// record left by an earlier start.
#include "CatalogueFolders.h"
#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/assets/StoredFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\xff');
    Dorva::Fuzzing::CatalogueFolders folders;
    folders.Write(folders.StaticFolder() / "a.awb", "a");
    folders.Write(folders.StaticFolder() / "ui/b.awb", "b");
    folders.Write(Dorva::AssetFolders::PackageIndex(), input.substr(0, split));
    if (split != input.npos) {
        folders.Write(Dorva::AssetFolders::AssetsFolder() / "CacheLocalIndex",
                      input.substr(split + 1));
    }
    Dorva::StoredFiles table;
    try {
        table.FillLocal();
    } catch (const Orrin::Error&) {
        return 0;
    }
    const auto root = folders.Root().lexically_normal();
    for (const auto& [name, file] : table.entries()) {
        const auto path = Dorva::StoredFiles::PathOf(name, file).lexically_normal();
        if (std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first != root.end()) {
            std::abort();  // an entry that leaves the package and data folders
        }
    }
    return 0;
}
