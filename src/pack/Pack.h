#pragma once
// `dorva pack GAME OUT`: a game folder becomes a package.
//
//     OUT/Resources.awb              the built-in resources (GAME/Resources/)
//     OUT/game.json                  the game's settings, as written
//     OUT/StaticAssets/*.awb         bundles of GAME/Assets/ResourcesAB/ and of the scripts
//     OUT/StaticAssets/DorvaAssetIndex.awb   the manifest
//     OUT/StaticAssets/VqPkgAssets.dat       the package index: name,version,flag a line
//     OUT/StaticAssets/PackageInfo.json      the package's name and version
//     OUT/StaticAssets/...           GAME/StreamingAssets/ as it is, copied to the data folder
//                                    at first start
//     OUT/Update/                    with an earlier package given: the changed files under
//                                    their versioned names and the update list for it
//
// Each top-level folder of Assets/ResourcesAB/ is a bundle ("ui.awb" for UI/), as is each
// folder that game.json lists under "bundles"; loose files go to "main.awb". Each script file
// under Lua/ is a catalogued file of its own, OUT/StaticAssets/Lua/<path>.bytes, read in place
// (so an update replaces one module); those under Lua/Data/ are wrapped by the script host's
// data wrapper when one is given. A reference from one bundle's authored file
// to another bundle's asset makes a dependency; two bundles that need each other are refused.
//
// The same input gives the same bytes. Outputs whose input did not change are kept as they
// are. Errors throw `Orrin::Error` (`IO`, `Format`) naming the file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva::Pack {

struct Progress {
    int done = 0;
    int total = 0;
    std::string step;  // what was just done: "wrote ui.awb", "kept lua.awb"
};

using ProgressCallback = std::function<void(const Progress& progress)>;
/// Wraps the bytes of a script-data file into the form the script host reads back.
using DataWrapper = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t> plain,
                                                            std::string_view name)>;

struct Options {
    /// An earlier package folder to write an update against; empty for none.
    std::filesystem::path previous;
    DataWrapper wrapData;
};

struct Result {
    int written = 0;
    int kept = 0;
    /// Files of the update, by package name; empty without an earlier package.
    std::vector<std::string> updated;
};

Result Run(const std::filesystem::path& game, const std::filesystem::path& out,
           const ProgressCallback& progress = {}, const Options& options = {});

}  // namespace Dorva::Pack
