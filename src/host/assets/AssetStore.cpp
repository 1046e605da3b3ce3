/*
 * Maps string keys to counted holds on loaded assets, each tagged with the source that loaded it.
 * Loaders call Find before making an object and Keep after; Forget settles the assets of one
 * source, and UnloadUnused drops those held nowhere else. A null source marks an asset whose
 * bundle was closed while the asset stayed loaded.
 */
#include "host/assets/AssetStore.h"

#include "base/Services.h"
#include "host/assets/Asset.h"

#include <unordered_map>
#include <vector>

namespace Orrin {

namespace {

struct Loaded {
    Shared<Object> asset;
    const void* source = nullptr;
};

struct StoreState {
    std::unordered_map<std::string, Loaded> loaded;
};

}  // namespace

Object* AssetStore::Find(const std::string& key, const void* reopened) {
    auto& loaded = Services::Get<StoreState>().loaded;
    auto it = loaded.find(key);
    if (it == loaded.end()) {
        return nullptr;
    }
    if (Object* live = it->second.asset.TryGet()) {
        // Only an asset without a source is taken over; one that still has a source keeps it.
        if (it->second.source == nullptr) {
            it->second.source = reopened;
        }
        return live;
    }
    // The object was destroyed while stored. Dropping the entry makes the caller load it afresh.
    loaded.erase(it);
    return nullptr;
}

Object& AssetStore::Keep(const std::string& key, Shared<Object> asset, const void* source) {
    // Taken before the move below empties `asset`, which must not be null.
    Object& kept = *asset;
    Services::Get<StoreState>().loaded.insert_or_assign(key, Loaded{std::move(asset), source});
    return kept;
}

void AssetStore::Forget(const void* source, bool destroy) {
    auto* state = Services::Find<StoreState>();
    if (state == nullptr) {
        return;
    }
    // The holds are gathered first and let go after the walk, so no object is destroyed while the
    // map is being iterated.
    std::vector<Shared<Object>> doomed;
    for (auto it = state->loaded.begin(); it != state->loaded.end();) {
        if (it->second.source != source) {
            ++it;
            continue;
        }
        if (!destroy) {
            it->second.source = nullptr;
            ++it;
            continue;
        }
        doomed.push_back(std::move(it->second.asset));
        it = state->loaded.erase(it);
    }
    for (Shared<Object>& held : doomed) {
        Object* object = held.TryGet();
        // Assets of the host's own kinds die under their holders; any other object can only be
        // let go, so that nobody is left pointing at freed memory.
        if (object != nullptr && dynamic_cast<Asset*>(object) != nullptr) {
            Object::DestroyImmediate(object);
        }
        held.Reset();
    }
}

int AssetStore::UnloadUnused() {
    auto* state = Services::Find<StoreState>();
    if (state == nullptr) {
        return 0;
    }
    int freed = 0;
    // Freeing one asset may free the last hold on another (a template's materials).
    for (bool again = true; again;) {
        again = false;
        std::vector<Shared<Object>> unused;
        for (auto it = state->loaded.begin(); it != state->loaded.end();) {
            Object* object = it->second.asset.TryGet();
            // A count of one is the store's own hold. Entries whose object was already destroyed
            // are dropped as well, and add to the result.
            if (object == nullptr || object->strongCount() <= 1) {
                unused.push_back(std::move(it->second.asset));
                it = state->loaded.erase(it);
            } else {
                ++it;
            }
        }
        freed += static_cast<int>(unused.size());
        again = !unused.empty();
        // The objects go here, after the walk. If a template holds a material, the first round
        // frees the template while the material still counts two; the second frees the material,
        // the third finds nothing, and the result is 2.
        unused.clear();
    }
    return freed;
}

std::size_t AssetStore::count() {
    auto* state = Services::Find<StoreState>();
    return state ? state->loaded.size() : 0;
}

}  // namespace Orrin
