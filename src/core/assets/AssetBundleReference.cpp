/*
 * Opens a bundle's file on first need, loads assets from it and closes it when its count falls to
 * zero. Both load paths take a use claim with Ref(true), then pass the raw asset through
 * LoadObjectFromAsset, which picks the object to hand out, records it weakly and may close the
 * file early. Unref(true) gives the claim back only once those records are dead and no request or
 * scene needs the bundle. Dependencies are reached by index in the shared AssetsState and are
 * counted with plain, unused claims.
 */
#include "core/assets/AssetBundleReference.h"

#include "base/Error.h"
#include "core/assets/AssetsState.h"
#include "core/assets/PrefabObject.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetReaders.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Dorva {

namespace {

constexpr std::string_view s_mainShaders = "DorvaOrrinShaders.awb";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A prefab is read as a scene object even when a component type is asked for; LoadObjectFromAsset
// then fetches the component from its root.
const Orrin::TypeInfo& LoadTypeOf(std::string_view assetName, const Orrin::TypeInfo& type) {
    return EndsWith(assetName, ".prefab") ? Orrin::SceneObject::StaticType() : type;
}

std::vector<Orrin::Shared<Orrin::Object>> AllShaders(Orrin::AssetBundle& file) {
    std::vector<Orrin::Shared<Orrin::Object>> shaders;
    if (const Orrin::TypeInfo* shader = Orrin::Types::Find("Orrin.Shader")) {
        for (Orrin::Object* each : file.LoadAllAssets(*shader)) {
            shaders.emplace_back(each);
        }
    }
    return shaders;
}

/// A scene of the list is loaded, or still loading.
bool SceneLoaded(const std::vector<std::string>& names, const AssetsState& state) {
    for (const auto& scene : Orrin::World::Current().scenes()) {
        if (std::find(names.begin(), names.end(), scene->name()) != names.end()) {
            return true;
        }
    }
    return state.sceneLoading &&
           std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return state.sceneLoading(name); });
}

}  // namespace

Orrin::AssetBundle* AssetBundleReference::assetBundle() const {
    return m_file.TryGet();
}

void AssetBundleReference::Ref(bool used) {
    AssetsState& state = AssetsState::Get();
    // Plain claims from dependents count every time, but the use claim counts once until
    // Unref(true) clears it: three loads in a row add one. Dependencies are claimed under the same
    // condition, so the counts stay in step. A repeated use claim still goes on to the file check
    // below, which reopens a file closed early.
    if (!used || !m_Used) {
        for (std::int32_t dependency : m_Bundle->depends) {
            state.bundles.at(static_cast<std::size_t>(dependency))->Ref(false);
        }
        ++m_referenceCount;
        if (used) {
            m_Used = true;
            if (!m_LoadedAssets) {
                m_LoadedAssets.emplace();
            }
        }
    }
    if (m_file) {
        return;
    }
    const StoredFile* stored = state.stored.Find(name());
    if (stored == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     fmt::format("Can't Find AssetBundle By Bundle. [{}]", name()));
    }
    Orrin::AssetBundle* file =
        Orrin::AssetBundle::LoadFromFile(StoredFiles::PathOf(name(), *stored));
    m_file = file;
    // Held shaders add a count of their own. The main shader bundle also matches the name test
    // below, so its first Ref(true) leaves the count at three, and Unref(true) alone brings it to
    // two, not to an unload.
    if (file != nullptr && name() == s_mainShaders && !m_Shaders) {
        ++m_referenceCount;
        m_Shaders = AllShaders(*file);
    }
    if (file != nullptr && name().find("Shader") != std::string::npos &&
        !m_shaderDic.contains(name())) {
        ++m_referenceCount;
        m_shaderDic[name()] = AllShaders(*file);
    }
    if (state.logFlag) {
        Orrin::Log::Warning(fmt::format("==========LoadAssetBundle: {}", name()));
    }
}

void AssetBundleReference::Unref(bool used) {
    if (used) {
        if (!m_Used || !m_Requests.empty()) {
            return;
        }
        bool anyAlive = false;
        if (m_LoadedAssets) {
            // Takes each entry from the front once and puts live ones back, so the order is kept:
            // live, dead, live becomes two live entries. The loop runs to the end even after
            // finding a live one, so that dead entries are dropped.
            for (std::size_t n = m_LoadedAssets->size(); n > 0; --n) {
                WeakObject front = std::move(m_LoadedAssets->front());
                m_LoadedAssets->pop_front();
                if (front.alive()) {
                    anyAlive = true;
                    m_LoadedAssets->push_back(std::move(front));
                }
            }
        }
        if (anyAlive ||
            (!m_Bundle->scenes.empty() && SceneLoaded(m_Bundle->scenes, AssetsState::Get()))) {
            return;
        }
        // Cleared so that the next Ref(true) counts again.
        m_Used = false;
    }
    AssetsState& state = AssetsState::Get();
    // The test for a positive count keeps it from going below zero. The bundle's own file is
    // closed before the dependencies are let go.
    if (m_referenceCount > 0 && --m_referenceCount == 0) {
        if (state.logFlag) {
            Orrin::Log::Warning(fmt::format("UnloadAssetBundle: {}", name()));
        }
        UnloadAssetBundle(true);
    }
    for (std::int32_t dependency : m_Bundle->depends) {
        state.bundles.at(static_cast<std::size_t>(dependency))->Unref(false);
    }
}

Orrin::Object* AssetBundleReference::LoadAsset(const std::string& path,
                                               const std::string& assetName,
                                               const Orrin::TypeInfo& type) {
    Ref(true);
    Orrin::AssetBundle* file = m_file.TryGet();
    if (file == nullptr) {
        return nullptr;
    }
    Orrin::Object* asset = file->LoadAsset(assetName, LoadTypeOf(assetName, type));
    return LoadObjectFromAsset(path, type, asset);
}

// Path and asset name are taken by value because the coroutine outlives the call. The type stays a
// reference and must live until the callback runs.
Orrin::Routine AssetBundleReference::LoadAssetAsync(std::string path, std::string assetName,
                                                    const Orrin::TypeInfo& type,
                                                    std::function<void(Orrin::Object*)> callback) {
    AssetsState& state = AssetsState::Get();
    bool failed = false;
    try {
        Ref(true);
    } catch (const Orrin::Error& error) {
        // A failed claim is logged, not thrown. The caller gets null through the callback, unless
        // a request for the same key is already in flight and can be joined.
        Orrin::Log::Error(error.message());
        failed = true;
    }
    const RequestKey key{assetName, &type};
    Orrin::Shared<Orrin::AssetRequest> request;
    if (auto it = m_Requests.find(key); it != m_Requests.end()) {
        request = it->second;
    } else if (!failed && m_file) {
        request = m_file->LoadAssetAsync(assetName, LoadTypeOf(assetName, type));
        m_Requests.emplace(key, request);
    }
    if (!request) {
        callback(nullptr);
        co_return;
    }
    // Another load may fill the cache while this one waits, so either a cached object or a
    // finished request ends the wait.
    while (state.TryGetCacheValue(assetName, type) == nullptr && !request->isDone()) {
        co_await Orrin::NextFrame();
    }
    // Erased before the result is handled, since UnloadUnusedBundle does nothing while a request
    // is listed.
    m_Requests.erase(key);
    Orrin::Object* result = state.TryGetCacheValue(assetName, type);
    if (result == nullptr) {
        result = LoadObjectFromAsset(path, type, request->asset());
        state.TrySetCacheValue(assetName, type, result);
    } else {
        UnloadUnusedBundle(result);
    }
    callback(result);
}

Orrin::Object* AssetBundleReference::LoadObjectFromAsset(const std::string& path,
                                                         const Orrin::TypeInfo& type,
                                                         Orrin::Object* asset) {
    Orrin::Object* handedOut = nullptr;
    auto* root = dynamic_cast<Orrin::SceneObject*>(asset);
    // A request for a scene object, or for any object, hands out the template itself.
    if (Orrin::SceneObject::StaticType().IsA(type)) {
        if (root != nullptr) {
            // A template loaded before keeps its marker; only the path is written again.
            PrefabObject* marker = root->GetComponent<PrefabObject>();
            if (marker == nullptr) {
                marker = &root->AddComponent<PrefabObject>();
            }
            marker->path = path;
            handedOut = root;
        }
    } else if (EndsWith(path, ".prefab")) {
        handedOut = root ? root->GetComponent(type) : nullptr;
    } else {
        handedOut = asset;
    }
    if (handedOut != nullptr) {
        CollectObject(handedOut);
    }
    UnloadUnusedBundle(handedOut);
    return handedOut;
}

void AssetBundleReference::CollectObject(Orrin::Object* object) {
    if (!m_LoadedAssets) {
        m_LoadedAssets.emplace();
    }
    m_LoadedAssets->emplace_back(object);
}

// Closes the file early when the bundle holds exactly one asset, nothing depends on it and no
// request is pending. Loaded objects are kept, and so are the count and use flag, so a later
// Ref(true) reopens the file without counting twice. An object whose reader streams keeps the file
// open.
void AssetBundleReference::UnloadUnusedBundle(Orrin::Object* object) {
    if (!m_Requests.empty() || m_Bundle->assets.size() != 1 || m_Bundle->dependents != 0) {
        return;
    }
    if (object != nullptr) {
        const Orrin::AssetReader* reader = Orrin::AssetReaders::Find(object->type().name());
        if (reader != nullptr && reader->streams) {
            return;
        }
    }
    UnloadAssetBundle(false);
}

void AssetBundleReference::UnloadAssetBundle(bool unloadAllLoadedObjects) {
    if (Orrin::AssetBundle* file = m_file.TryGet()) {
        file->Unload(unloadAllLoadedObjects);
    }
    // An empty handle is what makes the next Ref open the file again.
    m_file = nullptr;
}

// Resets the record whatever its count, closing the file with its objects. Dependencies are not
// touched here; their counts change only through Ref, Unref or their own Clear.
void AssetBundleReference::Clear() {
    m_Used = false;
    m_referenceCount = 0;
    m_Requests.clear();
    m_Shaders.reset();
    m_shaderDic.clear();
    UnloadAssetBundle(true);
    if (m_LoadedAssets) {
        m_LoadedAssets->clear();
    }
}

}  // namespace Dorva
