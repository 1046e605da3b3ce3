#pragma once
// `ResMgr`: the resource facade over the catalogue. Loads by path and type, makes copies of
// templates, shares one asynchronous load among every caller who asks for the same path while
// it is in flight, and keeps chosen assets alive in two sets until they are cleared.
//
// Requests are keyed by the path with the type's extension and slashes, so "UI\Main" and
// "UI/Main.prefab" share a load; a typed load and a scene-object load of one path are two
// loads. Waiters are served in the order they asked. Dropping the catalogue's loads drops the
// waiting lists with them, so later requests start afresh.
#include "host/object/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orrin {
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class ResMgr {
public:
    using ObjectCallback = std::function<void(Orrin::Object* object)>;
    using GameObjectCallback = std::function<void(Orrin::SceneObject* object)>;

    static Orrin::Object* LoadByPath(std::string_view path);
    static Orrin::Object* LoadByPath(std::string_view path, const Orrin::TypeInfo& type);
    static Orrin::SceneObject* LoadByPathToGameObject(std::string_view path);
    static Orrin::Object* LoadByPathTexture2D(std::string_view path);

    /// A copy at the scene root, or, with a parent, moved under it keeping its world placement.
    /// Logs "InstantiatePrefab null :" and answers null when the template does not load.
    static Orrin::SceneObject* InstantiatePrefab(std::string_view prefabPath,
                                                 Orrin::Transform* parentTransform = nullptr);
    /// A copy made under the parent. Logs "Prefab or parent is null :" without either.
    static Orrin::SceneObject* InstantiatePrefab(std::string_view prefabPath,
                                                 Orrin::Transform* parentTransform,
                                                 bool instantiateInWorldSpace);
    static Orrin::SceneObject* InstantiatePrefab(const Orrin::SceneObject& prefab);

    static void CacheAssets(std::string_view path, const Orrin::TypeInfo& type);
    static void ClearCache();
    static void ClearCachePreloadAsset();
    static void UnloadAssetBundles();

    static void PreLoadGameObjectAsync(std::string_view path);
    static void PreloadCallBack(Orrin::SceneObject* object);
    static void PreloadClear(Orrin::SceneObject* object);
    static void PreLoadOtherAssetAsync(std::string_view path, const Orrin::TypeInfo& type);
    static void LoadByPathToGameObjAsync(std::string_view path, GameObjectCallback callback);
    static void InstantiatePrefabAsync(std::string_view path, GameObjectCallback callback);
    static void InstantiatePrefabAsyncWithPartent(std::string_view path,
                                                  GameObjectCallback callback,
                                                  Orrin::Transform* parent);
    static void LoadAssetAsync(std::string_view path, const Orrin::TypeInfo& type,
                               ObjectCallback callback);
    static void ClearAsyncDict();

    /// For inspection: whether an object is in either keep-alive set.
    static bool IsKeptAlive(const Orrin::Object& object);
    static std::size_t pendingLoads();

private:
    static void StartLoadByPathToGameObjAsync(std::string_view path, GameObjectCallback callback,
                                              bool isInstance, Orrin::Transform* parent);
};

}  // namespace Dorva
