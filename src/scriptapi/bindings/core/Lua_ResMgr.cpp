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

ResMgr::GameObjectCallback Forward(SceneObjectLoaded callback) {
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
            "LoadByPath", +[](std::string path) { return ResMgr::LoadByPath(path); })
        .Static(
            "LoadByPath", +[](std::string path,
                              Type type) { return ResMgr::LoadByPath(path, TypeOrObject(type)); })
        .Static(
            "LoadByPathToGameObject",
            +[](std::string path) { return ResMgr::LoadByPathToGameObject(path); })
        .Static(
            "LoadByPathTexture2D",
            +[](std::string path) { return ResMgr::LoadByPathTexture2D(path); })
        .Static(
            "InstantiatePrefab", +[](std::string path) { return ResMgr::InstantiatePrefab(path); })
        .Static(
            "InstantiatePrefab",
            +[](SceneObject* prefab) {
                return prefab ? ResMgr::InstantiatePrefab(*prefab) : nullptr;
            })
        .Static(
            "InstantiatePrefab",
            +[](std::string path, Transform* parent) {
                return ResMgr::InstantiatePrefab(path, parent);
            })
        .Static(
            "InstantiatePrefab",
            +[](std::string path, Transform* parent, bool inWorldSpace) {
                return ResMgr::InstantiatePrefab(path, parent, inWorldSpace);
            })
        .Static(
            "CacheAssets",
            +[](std::string path, Type type) { ResMgr::CacheAssets(path, TypeOrObject(type)); })
        .Static("ClearCache", &ResMgr::ClearCache)
        .Static("ClearCachePreloadAsset", &ResMgr::ClearCachePreloadAsset)
        .Static("UnloadAssetBundles", &ResMgr::UnloadAssetBundles)
        .Static(
            "PreLoadGameObjectAsync",
            +[](std::string path) { ResMgr::PreLoadGameObjectAsync(path); })
        .Static("PreloadCallBack", &ResMgr::PreloadCallBack)
        .Static("PreloadClear", &ResMgr::PreloadClear)
        .Static(
            "PreLoadOtherAssetAsync",
            +[](std::string path, Type type) {
                ResMgr::PreLoadOtherAssetAsync(path, TypeOrObject(type));
            })
        .Static(
            "LoadByPathToGameObjAsync",
            +[](std::string path, SceneObjectLoaded callback) {
                ResMgr::LoadByPathToGameObjAsync(path, Forward(callback));
            })
        .Static(
            "InstantiatePrefabAsync",
            +[](std::string path, SceneObjectLoaded callback) {
                ResMgr::InstantiatePrefabAsync(path, Forward(callback));
            })
        .Static(
            "InstantiatePrefabAsyncWithPartent",
            +[](std::string path, SceneObjectLoaded callback, Transform* parent) {
                ResMgr::InstantiatePrefabAsyncWithPartent(path, Forward(callback), parent);
            })
        .Static(
            "LoadAssetAsync",
            +[](std::string path, Type type, AssetLoaded callback) {
                ResMgr::ObjectCallback forward;
                if (callback) {
                    forward = [callback](Orrin::Object* object) { callback(object); };
                }
                ResMgr::LoadAssetAsync(path, TypeOrObject(type), std::move(forward));
            })
        .Static("ClearAsyncDict", &ResMgr::ClearAsyncDict);
}

}  // namespace Dorva
