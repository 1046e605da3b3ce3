// A cached load must cost the same however many assets the catalogue lists, and a small asset
// must load as fast from a huge bundle as from a small one: 50,000 catalogued assets against a
// reference of 100, a 200 MB bundle against a reference of 1 MB.
//
// The packages are made in a temporary folder at the first run and removed at exit.
#include "base/Services.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsManifest.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/BundleWriter.h"
#include "host/assets/TextAsset.h"
#include "host/object/World.h"
#include "host/platform/Application.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two runs at the same time apart. The destructor uses the
// error_code overload, so a folder that can't be removed does not throw during exit.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("bench-assets-" + std::to_string(::getpid()));
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// A function-local static is built at the first call and destroyed at normal exit, which is what
// ties the folder's removal to the end of the run.
Scratch& Folder() {
    static Scratch s_scratch;
    return s_scratch;
}

/// A package whose one bundle holds `count` small text assets.
fs::path CataloguePackage(int count) {
    fs::path root = Folder().root / ("catalogue-" + std::to_string(count));
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, so a finished package is reused. The count is part of the name, which keeps
    // the two sizes apart.
    if (fs::exists(root)) {
        return root;
    }
    fs::path statics = root / "streaming" / "StaticAssets";
    fs::create_directories(statics);
    Dorva::AssetsManifest manifest;
    Dorva::AssetsManifest::Bundle bundle{"all.awb", {}, {}, {}, 1, 0};
    Orrin::BundleWriter writer;
    for (int i = 0; i < count; ++i) {
        // The stored path carries the "Assets/ResourcesAB/" prefix, while CachedLoadAsset asks for
        // "Data/Item25000.bytes" without it. The same string goes into the bundle and the
        // manifest, so the two agree.
        std::string path = "Assets/ResourcesAB/Data/Item" + std::to_string(i) + ".bytes";
        writer.Add(path, "Orrin.TextAsset", std::string_view("item"));
        bundle.assets.push_back({path, 0});
    }
    writer.WriteTo(statics / "all.awb");
    manifest.bundles.push_back(std::move(bundle));
    // The manifest travels as an asset in a second bundle of its own, written once the list of
    // assets is complete.
    Orrin::BundleWriter index;
    index.Add(std::string(Dorva::AssetsManifest::AssetName), "Dorva.AssetsManifest",
              manifest.Write());
    index.WriteTo(statics / std::string(Dorva::AssetsManifest::BundleName));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the package is used.
    std::ofstream(statics / "VqPkgAssets.dat") << "all.awb,1,0\nDorvaAssetIndex.awb,1,0\n";
    return root;
}

/// A bundle of `megabytes` with one small asset behind the filler.
fs::path BigBundle(int megabytes) {
    fs::path path = Folder().root / ("big-" + std::to_string(megabytes) + ".awb");
    if (fs::exists(path)) {
        return path;
    }
    fs::create_directories(path.parent_path());
    Orrin::BundleWriter writer;
    // The cast comes before the shift so the size is computed in size_t: 200 becomes 209,715,200
    // bytes, and 2048 or more would not fit an int.
    std::vector<std::uint8_t> filler(std::size_t(megabytes) << 20, 0x5a);
    writer.Add("filler.bytes", "Orrin.TextAsset", filler);
    writer.Add("small.bytes", "Orrin.TextAsset", std::string_view("small"));
    writer.WriteTo(path);
    return path;
}

// Loads one asset from the middle of the catalogue, number 25,000 of 50,000 or 50 of 100.
// Everything before the loop is setup and is not timed.
void CachedLoadAsset(benchmark::State& state, int count) {
    fs::path root = CataloguePackage(count);
    Orrin::Services services;
    {
        Orrin::Services::Scope scope(services);
        Orrin::Application::SetFolders(
            {(root / "data").string(), (root / "streaming").string(), {}, {}});
        Dorva::Assets::InitializeLocal();
        const std::string path = "Data/Item" + std::to_string(count / 2) + ".bytes";
        // Holding a reference keeps the asset loaded, so the timed calls measure the cached path
        // and not a read from disk.
        Orrin::Shared<Orrin::Object> held(
            Dorva::Assets::LoadAsset(path, Orrin::TextAsset::StaticType()));
        for (auto _ : state) {
            benchmark::DoNotOptimize(
                Dorva::Assets::LoadAsset(path, Orrin::TextAsset::StaticType()));
        }
        // The handle would otherwise live until the end of the block, past Shutdown, so it is
        // released first.
        held.Reset();
        services.Shutdown();
    }
}
void BM_CachedLoadAsset(benchmark::State& state) {
    CachedLoadAsset(state, 50000);
}
void BM_CachedLoadAsset_Reference(benchmark::State& state) {
    CachedLoadAsset(state, 100);
}
BENCHMARK(BM_CachedLoadAsset);
BENCHMARK(BM_CachedLoadAsset_Reference);

// Times the whole round of opening the bundle, loading the small asset and unloading. A loader
// that read the whole file would show up as a large gap to the reference.
void LoadSmallAsset(benchmark::State& state, int megabytes) {
    fs::path path = BigBundle(megabytes);
    Orrin::Services services;
    {
        Orrin::Services::Scope scope(services);
        // The result is dropped; calling it here keeps any first-use work out of the timed loop.
        Orrin::World::Current();
        for (auto _ : state) {
            Orrin::AssetBundle* bundle = Orrin::AssetBundle::LoadFromFile(path);
            benchmark::DoNotOptimize(
                bundle->LoadAsset("small.bytes", Orrin::TextAsset::StaticType()));
            // Unloading inside the loop makes the next round open the file afresh.
            bundle->Unload(true);
        }
        services.Shutdown();
    }
}
void BM_LoadSmallAssetFromBundle(benchmark::State& state) {
    LoadSmallAsset(state, 200);
}
void BM_LoadSmallAssetFromBundle_Reference(benchmark::State& state) {
    LoadSmallAsset(state, 1);
}
BENCHMARK(BM_LoadSmallAssetFromBundle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSmallAssetFromBundle_Reference)->Unit(benchmark::kMicrosecond);

}  // namespace
