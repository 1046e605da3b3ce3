#pragma once
// The manifest: which asset path lives in which bundle, under which directory, and which
// bundles each bundle needs open first. It is stored as JSON in the manifest bundle:
//
//     {"bundles": [{"name": "ui.awb", "assets": [{"path": "Assets/ResourcesAB/UI/Main.prefab",
//       "index": 0}], "scenes": [], "depends": [2], "dependents": 0, "level": 0}],
//      "directories": []}
//
// A manifest whose dependencies loop, or whose bundle or directory indices fall outside its
// lists, is unreadable: `Parse` throws `Format` for it, as for text that is no manifest.
#include "host/assets/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class AssetsManifest final : public Orrin::Asset {
    ORRIN_OBJECT(AssetsManifest, Orrin::Asset)
public:
    struct Asset {
        std::string path;
        std::int32_t index = 0;  // directory index counted from 1; 0 for none
    };
    struct Bundle {
        std::string name;
        std::vector<Asset> assets;
        std::vector<std::string> scenes;
        std::vector<std::int32_t> depends;
        std::int32_t dependents = 0;
        std::int32_t level = 0;
    };

    /// The bundle file and the asset in it that hold the manifest.
    static constexpr std::string_view BundleName = "DorvaAssetIndex.awb";
    static constexpr std::string_view AssetName = "Assets/DorvaAssetIndex.awb.asset";

    std::vector<Bundle> bundles;
    std::vector<std::string> directories;

    AssetsManifest() = default;
    static Orrin::Shared<AssetsManifest> Parse(std::string_view text);
    std::string Write() const;
    /// Makes the host's bundles read manifests.
    static void RegisterReader();
};

}  // namespace Dorva
