#pragma once
// A host with temporary data and streaming folders and a package made on the spot: bundles
// of text assets and small templates, a manifest and a package index.
#include "base/Error.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsManifest.h"
#include "host/assets/Asset.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/BundleWriter.h"
#include "host/object/Component.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/platform/Application.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Dorva::Testing {

namespace fs = std::filesystem;

/// A component that templates in these tests carry.
class Marker final : public Orrin::Component {
    ORRIN_OBJECT(Marker, Orrin::Component)
};

/// A template: one root object with a marker, in a scene that never wakes.
class SmallTemplate final : public Orrin::Asset {
    ORRIN_OBJECT(SmallTemplate, Orrin::Asset)
public:
    SmallTemplate()
        : m_scene(std::make_unique<Orrin::Scene>("(template)", Orrin::Scene::Kind::Template)) {}
    explicit SmallTemplate(const std::string& rootName) : SmallTemplate() {
        m_root = new Orrin::SceneObject(rootName, *m_scene);
        m_root->AddComponent<Marker>();
    }
    Orrin::SceneObject* root() const { return m_root; }

private:
    std::unique_ptr<Orrin::Scene> m_scene;
    Orrin::SceneObject* m_root = nullptr;
};

struct PackedAsset {
    std::string path;     // as the manifest lists it
    std::string content;  // text, or the root name of a template (".prefab")
};

struct PackedBundle {
    std::string name;
    std::vector<PackedAsset> assets;
    std::vector<int> depends = {};
    std::vector<std::string> scenes = {};
    int dependents = 1;  // keeps files open unless a test asks otherwise
};

class CatalogueFixture : public Orrin::Testing::HostFixture {
protected:
    CatalogueFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() /
                 (std::string("catalogue-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(m_root);
        fs::create_directories(staticFolder());
        fs::create_directories(m_root / "data");
        Orrin::Application::SetFolders(
            {(m_root / "data").string(), (m_root / "streaming").string(), {}, {}});
        Orrin::AssetReaders::Register(
            "Test.Template",
            Orrin::AssetReader{[](const Orrin::AssetSource& source) {
                                   std::string name(source.bytes.begin(), source.bytes.end());
                                   return Orrin::Shared<Orrin::Object>(new SmallTemplate(name));
                               },
                               [](Orrin::Object& asset) -> Orrin::SceneObject* {
                                   return static_cast<SmallTemplate&>(asset).root();
                               }});
        Assets::SetRandomSeed(7);
    }
    ~CatalogueFixture() override {
        Shutdown();
        fs::remove_all(m_root);
    }

    fs::path staticFolder() const { return m_root / "streaming" / "StaticAssets"; }
    fs::path assetsFolder() const { return m_root / "data" / "assets"; }

    static void WriteText(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    /// Writes the bundles, a manifest of them, and an index that lists them in place.
    void Package(const std::vector<PackedBundle>& bundles, std::string extraIndexLines = {},
                 std::vector<std::string> directories = {}) {
        AssetsManifest manifest;
        std::string index;
        for (const PackedBundle& bundle : bundles) {
            Orrin::BundleWriter writer;
            AssetsManifest::Bundle entry{bundle.name,       {}, bundle.scenes, bundle.depends,
                                         bundle.dependents, 0};
            for (const PackedAsset& asset : bundle.assets) {
                bool isTemplate = asset.path.ends_with(".prefab");
                writer.Add(asset.path, isTemplate ? "Test.Template" : "Orrin.TextAsset",
                           std::string_view(asset.content));
                entry.assets.push_back({asset.path, 0});
            }
            writer.WriteTo(staticFolder() / bundle.name);
            manifest.bundles.push_back(std::move(entry));
            index += bundle.name + ",1,0\n";
        }
        manifest.directories = std::move(directories);
        Orrin::BundleWriter writer;
        writer.Add(std::string(AssetsManifest::AssetName), "Dorva.AssetsManifest",
                   manifest.Write());
        writer.WriteTo(staticFolder() / std::string(AssetsManifest::BundleName));
        index += std::string(AssetsManifest::BundleName) + ",1,0\n" + extraIndexLines;
        WriteText(staticFolder() / "VqPkgAssets.dat", index);
    }

    fs::path m_root;
};

}  // namespace Dorva::Testing
