/*
 * Turns path requests into catalogue loads and, where asked, into copies of the loaded template. A
 * synchronous call goes straight to `Assets::LoadAsset`. An asynchronous one first computes a key:
 * the first request for a key opens a waiter list and starts the load, later ones join the list,
 * and the answer reaches them through `Deliver`, which erases the list at the end. The lists and
 * the two keep-alive sets sit in one `ResMgrState` service used without a lock, so calls and
 * answers belong on one thread.
 */
#include "core/assets/ResMgr.h"

#include "base/Services.h"
#include "core/assets/Assets.h"
#include "host/object/Component.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Dorva {

namespace {

/// Keeps an object alive: assets by a count, scene objects of a template through the handle,
/// which holds their template.
struct Kept {
    Orrin::Ref<Orrin::Object> ref;
    Orrin::Shared<Orrin::Object> held;

    explicit Kept(Orrin::Object* object) : ref(object) {
        // Scene objects and components get the handle alone; other objects are also held through
        // `held`.
        if (!dynamic_cast<Orrin::SceneObject*>(object) &&
            !dynamic_cast<Orrin::Component*>(object)) {
            held = object;
        }
    }
};

// One caller waiting for a template. `m_isHaveParent` records that a parent was given, because an
// empty `m_parent` alone cannot tell "none asked for" from "destroyed while loading".
struct ResLoadGameObjCallBack {
    ResMgr::GameObjectCallback m_callBack;
    bool m_isInstance = false;
    Orrin::Ref<Orrin::Transform> m_parent;
    bool m_isHaveParent = false;
};

// The lists are shared pointers so that a running delivery can hold on to its list after the map
// entry has been erased or replaced.
template <class T>
using WaiterLists = std::unordered_map<std::string, std::shared_ptr<std::vector<T>>>;

// The keep-alive maps are keyed by the object's life block, not by its path, so an object loaded
// through two paths takes one entry. The two waiter maps are separate: an entry in one never
// serves a request made through the other.
struct ResMgrState {
    std::map<const void*, Kept> cacheHastSet;
    std::map<const void*, Kept> cachePreloadAsset;
    WaiterLists<ResLoadGameObjCallBack> s_asyncGameObjectDict;
    WaiterLists<ResMgr::ObjectCallback> s_asyncObjectDict;
};

ResMgrState& State() {
    return Orrin::Services::Get<ResMgrState>();
}

/// Serves the list of `key` in order, looking it up afresh before each waiter so that waiters
/// added meanwhile are served too, and stopping when the list is gone.
template <class T, class Serve>
void Deliver(WaiterLists<T>& lists, const std::string& key, Serve serve) {
    auto found = lists.find(key);
    if (found == lists.end()) {
        return;
    }
    // This second owner keeps the list valid when a callback calls `ClearAsyncDict`. Comparing
    // pointers below also detects a new list opened under the same key, which belongs to a later
    // load and must not be served with this result.
    std::shared_ptr<std::vector<T>> list = found->second;
    for (std::size_t i = 0;; ++i) {
        auto now = lists.find(key);
        if (now == lists.end() || now->second != list || i >= list->size()) {
            break;
        }
        // Taken by value because a callback may request the same key again, and the resulting
        // `push_back` can move the elements. With two waiters, a request made by the first lands
        // at index 2 and is served in this same pass.
        T waiter = (*list)[i];
        serve(waiter);
    }
    // Erased only after the last waiter, so requests made during delivery join this list instead
    // of starting a load. A list that replaced this one is left in place.
    auto now = lists.find(key);
    if (now != lists.end() && now->second == list) {
        lists.erase(now);
    }
}

Orrin::SceneObject* Copy(const Orrin::SceneObject& prefab, Orrin::Transform* parent,
                         bool worldPositionStays) {
    return &Orrin::SceneObject::Copy(prefab, parent, worldPositionStays);
}

// Answers all waiters of a scene-object load. Those that want the template get it as it is, null
// included; the others each get a copy of their own. An object that is not a scene object counts
// as null here.
void DeliverGameObject(Orrin::Object* loaded, const std::string& key) {
    auto* prefab = dynamic_cast<Orrin::SceneObject*>(loaded);
    Deliver(State().s_asyncGameObjectDict, key, [&](ResLoadGameObjCallBack& waiter) {
        if (!waiter.m_callBack) {
            return;
        }
        if (!waiter.m_isInstance) {
            waiter.m_callBack(prefab);
            return;
        }
        if (prefab == nullptr) {
            Orrin::Log::Error("StartProCallBack Instantiate null " + key);
            waiter.m_callBack(nullptr);
            return;
        }
        // A parent that died during the load ends this waiter with a warning: no copy is made and
        // its callback is not called. A waiter that never named a parent goes on and gets a copy
        // at the scene root.
        if (waiter.m_isHaveParent && !waiter.m_parent) {
            Orrin::Log::Warning("资源" + prefab->name() + "加载回来以后发现父对象已经销毁了");
            return;
        }
        Orrin::SceneObject* instance = Copy(*prefab, nullptr, false);
        if (Orrin::Transform* parent = waiter.m_parent.TryGet()) {
            instance->transform().SetParent(parent, true);
        }
        waiter.m_callBack(instance);
    });
}

}  // namespace

Orrin::Object* ResMgr::LoadByPath(std::string_view path) {
    return Assets::LoadAsset(path, Orrin::Object::StaticType());
}

Orrin::Object* ResMgr::LoadByPath(std::string_view path, const Orrin::TypeInfo& type) {
    return Assets::LoadAsset(path, type);
}

Orrin::SceneObject* ResMgr::LoadByPathToGameObject(std::string_view path) {
    return dynamic_cast<Orrin::SceneObject*>(
        Assets::LoadAsset(path, Orrin::SceneObject::StaticType()));
}

// Asks for the texture type when it is registered. Otherwise the name is resolved as a plain
// object, and if that adds ".prefab" to a path without it, ".png" is used instead: "UI/Icon"
// resolved to "UI/Icon.prefab" is loaded as "UI/Icon.png". A path the caller ended in ".prefab" is
// kept.
Orrin::Object* ResMgr::LoadByPathTexture2D(std::string_view path) {
    if (const Orrin::TypeInfo* texture = Orrin::Types::Find("Orrin.Texture2D")) {
        return Assets::LoadAsset(path, *texture);
    }
    std::string named = Assets::GetFileNameWithType(path, Orrin::Object::StaticType());
    if (named.ends_with(".prefab") && !std::string_view(path).ends_with(".prefab")) {
        named = std::string(path) + ".png";
    }
    return Assets::LoadAsset(named, Orrin::Object::StaticType());
}

Orrin::SceneObject* ResMgr::InstantiatePrefab(std::string_view prefabPath,
                                              Orrin::Transform* parentTransform) {
    Orrin::SceneObject* prefab = LoadByPathToGameObject(prefabPath);
    if (prefab == nullptr) {
        Orrin::Log::Error("InstantiatePrefab null :" + std::string(prefabPath));
        return nullptr;
    }
    Orrin::SceneObject* instance = Copy(*prefab, nullptr, false);
    if (parentTransform != nullptr) {
        instance->transform().SetParent(parentTransform, true);
    }
    return instance;
}

Orrin::SceneObject* ResMgr::InstantiatePrefab(std::string_view prefabPath,
                                              Orrin::Transform* parentTransform,
                                              bool instantiateInWorldSpace) {
    // The template is loaded before the parent is looked at, so a null parent still costs a load.
    // The message joins path and parent name directly: path "A" with no parent ends in ":Anull".
    Orrin::SceneObject* prefab = LoadByPathToGameObject(prefabPath);
    if (prefab == nullptr || parentTransform == nullptr) {
        Orrin::Log::Error(fmt::format(
            "Prefab or parent is null :{}{}", prefabPath,
            parentTransform ? parentTransform->sceneObject().name() : std::string("null")));
        return nullptr;
    }
    return Copy(*prefab, parentTransform, instantiateInWorldSpace);
}

Orrin::SceneObject* ResMgr::InstantiatePrefab(const Orrin::SceneObject& prefab) {
    return Copy(prefab, nullptr, false);
}

// A failed load changes nothing. Caching an object that is already in the set replaces its entry,
// so one `ClearCache` releases it however often it was cached.
void ResMgr::CacheAssets(std::string_view path, const Orrin::TypeInfo& type) {
    if (Orrin::Object* loaded = Assets::LoadAsset(path, type)) {
        State().cacheHastSet.insert_or_assign(loaded->lifeBlock(), Kept(loaded));
    }
}

void ResMgr::ClearCache() {
    State().cacheHastSet.clear();
}

void ResMgr::ClearCachePreloadAsset() {
    State().cachePreloadAsset.clear();
}

// Leaves both keep-alive sets untouched; what they hold has to be dropped with `ClearCache` or
// `ClearCachePreloadAsset` before a pass can find it unused.
void ResMgr::UnloadAssetBundles() {
    Assets::UnloadUnusedAssets();
}

// Asks for the template itself, not a copy, so that `PreloadCallBack` puts the template in the
// preload set. If the path is already loading, the callback joins that load.
void ResMgr::PreLoadGameObjectAsync(std::string_view path) {
    StartLoadByPathToGameObjAsync(path, &ResMgr::PreloadCallBack, false, nullptr);
}

void ResMgr::PreloadCallBack(Orrin::SceneObject* object) {
    if (object != nullptr) {
        State().cachePreloadAsset.insert_or_assign(object->lifeBlock(), Kept(object));
    }
}

void ResMgr::PreloadClear(Orrin::SceneObject* object) {
    if (object != nullptr) {
        State().cachePreloadAsset.erase(object->lifeBlock());
    }
}

// The empty callback means the result is not put in a keep-alive set, unlike with
// `PreLoadGameObjectAsync`.
void ResMgr::PreLoadOtherAssetAsync(std::string_view path, const Orrin::TypeInfo& type) {
    LoadAssetAsync(path, type, {});
}

void ResMgr::LoadByPathToGameObjAsync(std::string_view path, GameObjectCallback callback) {
    StartLoadByPathToGameObjAsync(path, std::move(callback), false, nullptr);
}

void ResMgr::InstantiatePrefabAsync(std::string_view path, GameObjectCallback callback) {
    StartLoadByPathToGameObjAsync(path, std::move(callback), true, nullptr);
}

void ResMgr::InstantiatePrefabAsyncWithPartent(std::string_view path, GameObjectCallback callback,
                                               Orrin::Transform* parent) {
    StartLoadByPathToGameObjAsync(path, std::move(callback), true, parent);
}

void ResMgr::StartLoadByPathToGameObjAsync(std::string_view path, GameObjectCallback callback,
                                           bool isInstance, Orrin::Transform* parent) {
    const std::string key = Assets::GetFileNameWithType(path, Orrin::SceneObject::StaticType());
    auto& lists = State().s_asyncGameObjectDict;
    ResLoadGameObjCallBack waiter{std::move(callback), isInstance, parent, parent != nullptr};
    // A load for this key is in flight. A request without a callback has nothing to wait for and
    // is dropped, whereas the first request is stored even without one, since its list is what
    // marks the key as loading.
    if (auto it = lists.find(key); it != lists.end()) {
        if (waiter.m_callBack) {
            it->second->push_back(std::move(waiter));
        }
        return;
    }
    // The list is registered before the load starts, so that an answer arriving during the call
    // would find it. It is looked up by the string handed back to `DeliverGameObject`, which must
    // therefore equal `key`.
    lists.emplace(key, std::make_shared<std::vector<ResLoadGameObjCallBack>>(
                           std::vector<ResLoadGameObjCallBack>{std::move(waiter)}));
    Assets::LoadAssetAsyncLorvex(key, Orrin::SceneObject::StaticType(), &DeliverGameObject);
}

void ResMgr::LoadAssetAsync(std::string_view path, const Orrin::TypeInfo& type,
                            ObjectCallback callback) {
    const std::string key = Assets::GetFileNameWithType(path, type);
    auto& lists = State().s_asyncObjectDict;
    if (auto it = lists.find(key); it != lists.end()) {
        if (callback) {
            it->second->push_back(std::move(callback));
        }
        return;
    }
    // Same order as for scene objects: list first, then load. An empty callback is stored here too
    // and skipped at delivery.
    lists.emplace(key, std::make_shared<std::vector<ObjectCallback>>(
                           std::vector<ObjectCallback>{std::move(callback)}));
    Assets::LoadAssetAsyncLorvex(key, type, [](Orrin::Object* loaded, const std::string& given) {
        Deliver(State().s_asyncObjectDict, given, [&](ObjectCallback& callback) {
            if (callback) {
                callback(loaded);
            }
        });
    });
}

void ResMgr::ClearAsyncDict() {
    // With no state there are no lists to drop. A delivery in progress notices the missing entry
    // before its next waiter and stops.
    if (auto* state = Orrin::Services::Find<ResMgrState>()) {
        state->s_asyncGameObjectDict.clear();
        state->s_asyncObjectDict.clear();
    }
}

bool ResMgr::IsKeptAlive(const Orrin::Object& object) {
    const auto& state = State();
    return state.cacheHastSet.contains(object.lifeBlock()) ||
           state.cachePreloadAsset.contains(object.lifeBlock());
}

// Counts keys, not callers: five requests for one path through one method count as one. A list
// still being served is included.
std::size_t ResMgr::pendingLoads() {
    const auto& state = State();
    return state.s_asyncGameObjectDict.size() + state.s_asyncObjectDict.size();
}

}  // namespace Dorva
