#include "scriptapi/bindings/core/Lua_ResMgr.h"

#include "core/assets/ResMgr.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"
#include "scriptapi/bindings/core/AssetCallbacks.h"

namespace Dorva {

namespace {

const Orrin::TypeInfo& TypeOrObject(const Orrin::TypeInfo* type) {
    return type ? *type : Orrin::Object::StaticType();
}

ResMgr::GameObjectCallback Forward(const SceneObjectLoaded& callback) {
    if (!callback) {
        return {};
    }
    return [callback](Orrin::SceneObject* object) { callback(object); };
}

}  // namespace

void Lua_ResMgr::reg(lua_State* state) {
    using Orrin::SceneObject;
    using Orrin::Transform;
    using Type = const Orrin::TypeInfo*;
    Lua::Class<ResMgr>(state, "ResMgr")
        .Static(
            "LoadByPath", +[](const std::string& path) { return ResMgr::LoadByPath(path); })
        .Static(
            "LoadByPath", +[](const std::string& path,
                              Type type) { return ResMgr::LoadByPath(path, TypeOrObject(type)); })
        .Static(
            "LoadByPathToGameObject",
            +[](const std::string& path) { return ResMgr::LoadByPathToGameObject(path); })
        .Static(
            "LoadByPathTexture2D",
            +[](const std::string& path) { return ResMgr::LoadByPathTexture2D(path); })
        .Static(
            "InstantiatePrefab",
            +[](const std::string& path) { return ResMgr::InstantiatePrefab(path); })
        .Static(
            "InstantiatePrefab",
            +[](SceneObject* prefab) {
                return prefab ? ResMgr::InstantiatePrefab(*prefab) : nullptr;
            })
        .Static(
            "InstantiatePrefab",
            +[](const std::string& path, Transform* parent) {
                return ResMgr::InstantiatePrefab(path, parent);
            })
        .Static(
            "InstantiatePrefab",
            +[](const std::string& path, Transform* parent, bool inWorldSpace) {
                return ResMgr::InstantiatePrefab(path, parent, inWorldSpace);
            })
        .Static(
            "CacheAssets", +[](const std::string& path,
                               Type type) { ResMgr::CacheAssets(path, TypeOrObject(type)); })
        .Static("ClearCache", &ResMgr::ClearCache)
        .Static("ClearCachePreloadAsset", &ResMgr::ClearCachePreloadAsset)
        .Static("UnloadAssetBundles", &ResMgr::UnloadAssetBundles)
        .Static(
            "PreLoadGameObjectAsync",
            +[](const std::string& path) { ResMgr::PreLoadGameObjectAsync(path); })
        .Static("PreloadCallBack", &ResMgr::PreloadCallBack)
        .Static("PreloadClear", &ResMgr::PreloadClear)
        .Static(
            "PreLoadOtherAssetAsync",
            +[](const std::string& path, Type type) {
                ResMgr::PreLoadOtherAssetAsync(path, TypeOrObject(type));
            })
        .Static(
            "LoadByPathToGameObjAsync",
            +[](const std::string& path, const SceneObjectLoaded& callback) {
                ResMgr::LoadByPathToGameObjAsync(path, Forward(callback));
            })
        .Static(
            "InstantiatePrefabAsync",
            +[](const std::string& path, const SceneObjectLoaded& callback) {
                ResMgr::InstantiatePrefabAsync(path, Forward(callback));
            })
        .Static(
            "InstantiatePrefabAsyncWithPartent",
            +[](const std::string& path, const SceneObjectLoaded& callback, Transform* parent) {
                ResMgr::InstantiatePrefabAsyncWithPartent(path, Forward(callback), parent);
            })
        .Static(
            "LoadAssetAsync",
            +[](const std::string& path, Type type, const AssetLoaded& callback) {
                ResMgr::ObjectCallback forward;
                if (callback) {
                    forward = [callback](Orrin::Object* object) { callback(object); };
                }
                ResMgr::LoadAssetAsync(path, TypeOrObject(type), std::move(forward));
            })
        .Static("ClearAsyncDict", &ResMgr::ClearAsyncDict);
}

}  // namespace Dorva
