/*
 * Holds the tables, cache and callbacks that the catalogue's loads work on. Initialize fills the
 * stored files, then the manifest and its bundle lists; loads read those and fill the cache. Code
 * reaches it through Get, which also makes sure the world exists.
 */
#pragma once
// The catalogue's state in the running host, shared by its source files.
#include "base/Callback.h"
#include "core/assets/AssetBundleReference.h"
#include "core/assets/AssetsManifest.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/WeakObject.h"
#include "host/object/World.h"

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class AssetsBehaviour;

// One name loaded as two types makes two entries. Types are compared by address, so each type
// needs a single TypeInfo object.
struct CacheKey {
    std::string name;
    const Orrin::TypeInfo* type;
    bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
    std::size_t operator()(const CacheKey& key) const {
        return std::hash<std::string>()(key.name) ^ (std::hash<const void*>()(key.type) << 1);
    }
};

struct AssetsState {
    AssetsState();
    ~AssetsState();

    StoredFiles stored;
    Orrin::Shared<AssetsManifest> manifest;
    // Owns the references; the list below points to the same objects in the same order, which is
    // the manifest's.
    std::vector<std::unique_ptr<AssetBundleReference>> owned;
    std::vector<AssetBundleReference*> bundles;
    // Asset path to directory index, counted from 1 with 0 for none, and bundle index, counted
    // from 0.
    std::unordered_map<std::string, std::pair<int, int>> manifestAssets;
    std::vector<std::string> directories;
    std::unordered_map<CacheKey, WeakObject, CacheKeyHash> cache;

    bool logFlag = false;
    int asyncLoadCount = 0;
    std::set<std::string> usedAssets;
    // The fixed seed repeats the same delays in each run until SetRandomSeed changes it.
    std::mt19937 random{20240601u};

    Orrin::Ref<AssetsBehaviour> behaviour;
    Orrin::SceneUnloaded sceneUnloaded;
    Orrin::Action reload;
    // Empty until SetSceneLoadingQuery gives one, so test it before calling.
    std::function<bool(std::string_view)> sceneLoading;

    static AssetsState& Get();
    /// The hidden component of the asynchronous loads, made on first use.
    AssetsBehaviour& Behaviour();
    int RandomDelay();

    Orrin::Object* TryGetCacheValue(const std::string& name, const Orrin::TypeInfo& type);
    void TrySetCacheValue(const std::string& name, const Orrin::TypeInfo& type,
                          Orrin::Object* object);
};

}  // namespace Dorva
