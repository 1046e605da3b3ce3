#pragma once
// A catalogue of the files a test names, packed into one bundle in a temporary streaming-assets
// folder and opened the way the client opens its package.
#include "core/assets/Assets.h"
#include "core/assets/AssetsManifest.h"
#include "host/assets/BundleWriter.h"
#include "host/platform/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Dorva::Testing {

class Catalogue {
public:
    struct File {
        std::string path;  // as loads name it, without "Assets/ResourcesAB/"
        std::string type;  // the asset type's name
        std::string bytes;
    };

    /// `stored` are plain files of the package (path and bytes), read with `Assets::LoadBytes`.
    explicit Catalogue(const std::vector<File>& files,
                       const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        m_root = std::filesystem::temp_directory_path() /
                 (std::string("catalogue-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        const auto statics = m_root / "streaming" / "StaticAssets";
        std::filesystem::create_directories(statics);
        AssetsManifest manifest;
        AssetsManifest::Bundle bundle{"files.awb", {}, {}, {}, 1, 0};
        Orrin::BundleWriter writer;
        for (const File& file : files) {
            std::string full = std::string(Assets::AssetBundlePath) + file.path;
            bundle.assets.push_back({full, 0});
            writer.Add(full, file.type, std::string_view(file.bytes));
        }
        manifest.bundles.push_back(bundle);
        writer.WriteTo(statics / "files.awb");
        Orrin::BundleWriter index;
        index.Add(std::string(AssetsManifest::AssetName), "Dorva.AssetsManifest", manifest.Write());
        index.WriteTo(statics / std::string(AssetsManifest::BundleName));
        std::ofstream list(statics / "VqPkgAssets.dat");
        list << "files.awb,1,0\nDorvaAssetIndex.awb,1,0\n";
        for (const auto& [path, bytes] : stored) {
            std::filesystem::create_directories((statics / path).parent_path());
            std::ofstream(statics / path, std::ios::binary) << bytes;
            list << path << ",1,0\n";
        }
        list.close();
        Orrin::Application::SetFolders(
            {(m_root / "data").string(), (m_root / "streaming").string(), {}, {}});
        Assets::InitializeLocal();
    }
    ~Catalogue() { std::filesystem::remove_all(m_root); }

private:
    std::filesystem::path m_root;
};

}  // namespace Dorva::Testing
