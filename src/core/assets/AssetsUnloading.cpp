#include "core/assets/Assets.h"
#include "core/assets/AssetsBehaviour.h"
#include "core/assets/AssetsState.h"
#include "core/assets/ResMgr.h"
#include "core/framework/DorvaHelper.h"
#include "host/assets/Resources.h"
#include "host/platform/Log.h"

namespace Dorva {

namespace {

Orrin::Routine UnloadPass() {
    auto request = Orrin::Resources::UnloadUnusedAssets();
    co_await Orrin::Until(*request);
    AssetsState& state = AssetsState::Get();
    std::erase_if(state.cache, [](const auto& entry) { return !entry.second.alive(); });
    for (AssetBundleReference* bundle : std::vector<AssetBundleReference*>(state.bundles)) {
        bundle->Unref(true);
    }
    Orrin::Log::Info("UnloadUnusedAssetsAsync Finish");
}

}  // namespace

void Assets::UnloadUnusedAssets() {
    // On the framework's host object, so that dropping the catalogue's loads does not stop it.
    DorvaHelper::StartCoroutine(UnloadPass());
}

void Assets::UnloadAllAssets() {
    AssetsState& state = AssetsState::Get();
    if (state.behaviour) {
        state.behaviour->StopAllRoutines();
    }
    state.cache.clear();
    for (AssetBundleReference* bundle : state.bundles) {
        bundle->Clear();
    }
    // Waiters of loads that were just abandoned would never hear back.
    ResMgr::ClearAsyncDict();
}

void Assets::ClearShader() {
    for (AssetBundleReference* bundle : AssetsState::Get().bundles) {
        bundle->ClearShader();
    }
}

}  // namespace Dorva
