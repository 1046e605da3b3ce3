/*
 * Sets up the catalogue's shared state, hooks it to host events and keeps the weak object cache.
 * The constructor registers the manifest reader before any load can ask for a manifest, since
 * callers reach the state through Get. Unloading a scene drops unused assets, and an internal
 * reload drops everything. The small Assets accessors at the end read and write this same state.
 */
#include "core/assets/AssetsState.h"

#include "base/Services.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsBehaviour.h"
#include "core/framework/DorvaHelper.h"
#include "host/assets/AssetBundle.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"

namespace Dorva {

AssetsState::AssetsState() {
    AssetsManifest::RegisterReader();
    Orrin::AssetBundle::SetReferenceRoots({std::string(Assets::AssetBundlePath)});
    sceneUnloaded = Orrin::SceneUnloaded([](Orrin::Scene& scene) {
        // A scene with "empty" anywhere in its name does not trigger the unloading.
        if (scene.name().find("empty") == std::string::npos) {
            Assets::UnloadUnusedAssets();
        }
    });
    // The callback is kept in a member so that the destructor can remove the same one.
    Orrin::World::Current().sceneUnloaded().Add(sceneUnloaded);
    reload = Orrin::Action([] { Assets::UnloadAllAssets(); });
    DorvaHelper::onInternalReload().Add(reload);
}

AssetsState::~AssetsState() {
    // Find may answer null, in which case there is no list left to leave.
    if (auto* world = Orrin::Services::Find<Orrin::World>()) {
        world->sceneUnloaded().Remove(sceneUnloaded);
    }
}

AssetsState& AssetsState::Get() {
    // The world first, so that it outlives the catalogue.
    Orrin::World::Current();
    return Orrin::Services::Get<AssetsState>();
}

AssetsBehaviour& AssetsState::Behaviour() {
    // The component is made again whenever the reference reads empty, so callers should ask here
    // each time and not keep the result.
    if (!behaviour) {
        behaviour = &DorvaHelper::CreateModule<AssetsBehaviour>();
    }
    return *behaviour;
}

int AssetsState::RandomDelay() {
    // Both ends are included: the result is 1, 2, 3 or 4.
    return std::uniform_int_distribution<int>(1, 4)(random);
}

Orrin::Object* AssetsState::TryGetCacheValue(const std::string& name, const Orrin::TypeInfo& type) {
    auto it = cache.find(CacheKey{name, &type});
    if (it == cache.end()) {
        return nullptr;
    }
    // The cache does not keep objects alive. An entry whose object is gone is erased on lookup and
    // reported as a miss, so the caller loads it afresh.
    if (Orrin::Object* live = it->second.Get()) {
        return live;
    }
    cache.erase(it);
    return nullptr;
}

void AssetsState::TrySetCacheValue(const std::string& name, const Orrin::TypeInfo& type,
                                   Orrin::Object* object) {
    // Null is not stored, and a later object for the same name and type replaces the earlier one.
    if (object != nullptr) {
        cache.insert_or_assign(CacheKey{name, &type}, WeakObject(object));
    }
}

void Assets::SetRandomSeed(std::uint32_t seed) {
    // The same seed gives the same run of delays, as long as loads start in the same order.
    AssetsState::Get().random.seed(seed);
}

void Assets::SetSceneLoadingQuery(SceneLoadingQuery query) {
    AssetsState::Get().sceneLoading = std::move(query);
}

bool Assets::logFlag() {
    return AssetsState::Get().logFlag;
}

void Assets::setLogFlag(bool flag) {
    AssetsState::Get().logFlag = flag;
}

int Assets::asyncLoadCount() {
    return AssetsState::Get().asyncLoadCount;
}

void Assets::setAsyncLoadCount(int count) {
    AssetsState::Get().asyncLoadCount = count;
}

const std::set<std::string>& Assets::GetUsedAssets() {
    return AssetsState::Get().usedAssets;
}

const StoredFiles& Assets::storedFiles() {
    return AssetsState::Get().stored;
}

const std::vector<AssetBundleReference*>& Assets::bundles() {
    return AssetsState::Get().bundles;
}

}  // namespace Dorva
