/*
 * Rebuilds the catalogue's tables for a chosen file source and answers where sound files lie.
 * Initialize empties the shared AssetsState, fills its stored-files table, and only then reads the
 * manifest, because the manifest bundle is itself found through that table. The two sound lookups
 * read the same table and fall back to a plain folder path.
 */
#include "core/assets/AssetFolders.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsState.h"
#include "core/assets/UpdateLists.h"
#include "host/assets/AssetBundle.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

namespace Dorva {

namespace {

// Returns quietly when the table does not list the manifest bundle or the file does not open; an
// error is logged only when the bundle opens without a manifest in it.
void LoadManifest(AssetsState& state) {
    const std::string name(AssetsManifest::BundleName);
    const StoredFile* entry = state.stored.Find(name);
    if (entry == nullptr) {
        return;
    }
    Orrin::AssetBundle* file = Orrin::AssetBundle::LoadFromFile(StoredFiles::PathOf(name, *entry));
    if (file == nullptr) {
        return;
    }
    Orrin::Object* loaded =
        file->LoadAsset(AssetsManifest::AssetName, AssetsManifest::StaticType());
    state.manifest = dynamic_cast<AssetsManifest*>(loaded);
    // The manifest is read further below, after its file is closed, so this unload has to leave
    // loaded objects alone.
    file->Unload(false);
    if (!state.manifest) {
        Orrin::Log::Error(
            fmt::format("{} holds no readable manifest; only built-in resources load", name));
        return;
    }
    const auto& bundles = state.manifest->bundles;
    state.owned.reserve(bundles.size());
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        // References are made in manifest order, so position i here is the number that
        // manifestAssets and the depends lists use.
        state.owned.push_back(std::make_unique<AssetBundleReference>(bundles[i]));
        state.bundles.push_back(state.owned.back().get());
        for (const AssetsManifest::Asset& asset : bundles[i].assets) {
            // The pair holds the directory index, then the bundle index. A path listed by two
            // bundles ends up with the later one.
            state.manifestAssets[asset.path] = {asset.index, static_cast<int>(i)};
        }
    }
    state.directories = state.manifest->directories;
}

}  // namespace

void Assets::Initialize(int location) {
    AssetsState& state = AssetsState::Get();
    // Runs while the bundles and the manifest are still in place; the tables are emptied after it.
    UnloadAllAssets();
    state.stored.Clear();
    state.manifestAssets.clear();
    // Emptied, not just cleared slot by slot: without a manifest nothing may reach them later.
    state.bundles.clear();
    // The bundles list holds plain pointers into this one, so it goes first.
    state.owned.clear();
    state.directories.clear();
    state.manifest.Reset();
    if (location == static_cast<int>(ResourceLocation::Local)) {
        state.stored.FillLocal();
    } else {
        // Any other number reads the package-update list, as a script may pass one.
        auto pairs = location == static_cast<int>(ResourceLocation::HotUpdate)
                         ? UpdateLists::GetUpdateData()
                         : UpdateLists::GetPkgUpdateData();
        // Without a list the table stays empty, no manifest is found, and paths resolve to
        // built-in resources.
        if (pairs) {
            state.stored.FillFromList(*pairs);
        }
    }
    LoadManifest(state);
}

std::string Assets::GetSoundFullPath(std::string_view path) {
    if (const StoredFile* entry = AssetsState::Get().stored.Find(path)) {
        return StoredFiles::PathOf(path, *entry).string();
    }
    return Orrin::Application::streamingAssetsPath() + "/" + std::string(path);
}

std::string Assets::GetSoundFullPathByZUV(std::string_view path) {
    const StoredFile* entry = AssetsState::Get().stored.Find(path);
    // An entry that lies outside the assets folder is passed over, and the answer is then the
    // unversioned path in that folder, whether or not a file exists there.
    if (entry != nullptr && entry->inAssetsFolder) {
        return StoredFiles::PathOf(path, *entry).string();
    }
    return AssetFolders::AssetsFolder().string() + "/" + std::string(path);
}

}  // namespace Dorva
