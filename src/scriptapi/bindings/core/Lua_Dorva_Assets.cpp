#include "scriptapi/bindings/core/Lua_Dorva_Assets.h"

#include "core/assets/Assets.h"
#include "lua/Class.h"
#include "lua/RoutineForms.h"
#include "scriptapi/bindings/core/AssetCallbacks.h"

namespace Dorva {

namespace {

/// A class table that names no host class loads as the base object type.
const Orrin::TypeInfo& TypeOrObject(const Orrin::TypeInfo* type) {
    return type ? *type : Orrin::Object::StaticType();
}

/// The used-asset names as a list, in order.
int PushUsedAssets(lua_State* L) {
    const auto& used = Assets::GetUsedAssets();
    lua_createtable(L, static_cast<int>(used.size()), 0);
    lua_Integer at = 0;
    for (const std::string& name : used) {
        lua_pushlstring(L, name.data(), name.size());
        lua_rawseti(L, -2, ++at);
    }
    return 1;
}

}  // namespace

void Lua_Dorva_Assets::reg(lua_State* state) {
    using Type = const Orrin::TypeInfo*;
    Lua::Class<Assets>(state, "Dorva.Assets")
        .Static(
            "Initialize", +[](int location) { Assets::Initialize(location); })
        .Static(
            "InitializeLocal", +[] { Assets::InitializeLocal(); })
        .Static(
            "GetSoundFullPath",
            +[](const std::string& path) { return Assets::GetSoundFullPath(path); })
        .Static(
            "GetSoundFullPathByZUV",
            +[](const std::string& path) { return Assets::GetSoundFullPathByZUV(path); })
        .Static(
            "GetFileNameWithType",
            +[](const std::string& path, Type type) {
                return Assets::GetFileNameWithType(path, TypeOrObject(type));
            })
        .Static("ClearShader", &Assets::ClearShader)
        .Static(
            "LoadAsset", +[](const std::string& path,
                             Type type) { return Assets::LoadAsset(path, TypeOrObject(type)); })
        .Static(
            "LoadAssetAsync",
            +[](const std::string& path, Type type, const AssetLoaded& callback) {
                Assets::LoadAssetAsync(path, TypeOrObject(type),
                                       [callback](Orrin::Object* asset) { callback(asset); });
            })
        .Static(
            "LoadAssetAsyncLorvex",
            +[](const std::string& path, Type type, const AssetLoadedAt& callback) {
                Assets::LoadAssetAsyncLorvex(
                    path, TypeOrObject(type),
                    [callback](Orrin::Object* asset, const std::string& key) {
                        callback(asset, key);
                    });
            })
        .Static(
            "LoadAssetAsyncLorvex",
            +[](const std::string& path, Type type) {
                return Assets::LoadAssetAsyncLorvex(path, TypeOrObject(type));
            })
        .Static(
            "LoadScene", +[](const std::string& path) { Assets::LoadScene(path); })
        .Static(
            "LoadBytes",
            +[](const std::string& path) -> std::optional<std::string> {
                auto bytes = Assets::LoadBytes(path);
                if (!bytes) {
                    return std::nullopt;
                }
                return std::string(bytes->begin(), bytes->end());
            })
        .Static("UnloadUnusedAssets", &Assets::UnloadUnusedAssets)
        .Static("UnloadAllAssets", &Assets::UnloadAllAssets)
        .Raw("GetUsedAssets", &PushUsedAssets, true)
        .StaticProperty("logFlag", &Assets::logFlag, &Assets::setLogFlag)
        .StaticProperty("asyncLoadCount", &Assets::asyncLoadCount, &Assets::setAsyncLoadCount);
}

}  // namespace Dorva
