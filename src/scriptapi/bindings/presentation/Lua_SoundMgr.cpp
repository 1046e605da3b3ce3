/*
 * Registers `SoundMgr` with Lua as a class used entirely through statics: no constructor or
 * instance method is bound. Calls flow straight to the C++ manager, with small lambdas where an
 * argument list or a string needs adapting. Script tables of bank names are first copied into C++
 * strings by `Texts`, so the manager receives a list that no longer depends on the Lua stack.
 */
#include "scriptapi/bindings/presentation/Lua_SoundMgr.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"
#include "presentation/audio/SoundMgr.h"

namespace Dorva {

namespace {

/// The text of each entry from 1 to the table's length.
std::vector<std::string> Texts(lua_State* L, const Lua::Table& table) {
    std::vector<std::string> out;
    // An absent table gives an empty list, so the caller cannot tell it from an empty table.
    if (!table) {
        return out;
    }
    table.ref->Push(L);
    // The absolute index keeps pointing at the table while entries are pushed above it.
    int at = lua_gettop(L);
    auto count = static_cast<lua_Integer>(lua_rawlen(L, at));
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, at, i);
        // An entry without text becomes an empty string instead of being skipped, so entry i
        // always lands at position i - 1.
        out.push_back(Lua::ToText(L, -1).value_or(std::string()));
        lua_pop(L, 1);
    }
    // Balances the push of the table; each entry was already popped in the loop.
    lua_pop(L, 1);
    return out;
}

}  // namespace

void Lua_SoundMgr::reg(lua_State* state) {
    using S = SoundMgr;
    using Orrin::SceneObject;
    using Orrin::Transform;
    // `Startup` is bound twice, once without arguments and once with four. `PLAY_ID_NONE` and
    // `PlatformName` have only getters, while `m_SoundGlobalObj` and `m_MaxNumPool` are written
    // through setter functions.
    Lua::Class<S>(state, "SoundMgr")
        .StaticProperty(
            "PLAY_ID_NONE", +[] { return S::PLAY_ID_NONE; })
        .StaticProperty(
            "PlatformName", +[] { return std::string(S::PlatformName); })
        .StaticProperty("m_SoundGlobalObj", &S::m_SoundGlobalObj, &S::setSoundGlobalObj)
        .StaticProperty("m_MaxNumPool", &S::m_MaxNumPool, &S::setMaxNumPool)
        .Static(
            "Startup", +[] { S::Startup(); })
        .Static(
            "Startup",
            +[](std::int32_t maxPlayCount, std::int32_t memMaxPools, std::int32_t defaultPoolSize,
                std::int32_t enginePoolSize) {
                // All four values are `int32_t`, so swapping two of them would still compile; keep
                // this order in step with the lambda's parameters.
                S::Startup(maxPlayCount, memMaxPools, defaultPoolSize, enginePoolSize);
            })
        .Static("InitBanksBeforeHotUpdate", &S::InitBanksBeforeHotUpdate)
        .Static("InitBanks", &S::InitBanks)
        .Static(
            "SetExtraLuaFiles",
            +[](lua_State* L, Lua::Table banks) { S::SetExtraLuaFiles(Texts(L, banks)); })
        .Static("Update", &S::Update)
        .Static("Shutdown", &S::Shutdown)
        .Static("SetPauseStatus", &S::SetPauseStatus)
        .Static("RegisterObject", &S::RegisterObject)
        .Static("UnregisterObject", &S::UnregisterObject)
        .Static(
            "Play2D", +[](std::string event) { return S::Play2D(event); })
        .Static(
            "Play3D", +[](std::string event, Transform* source,
                          std::int32_t force) { return S::Play3D(event, source, force); })
        .Static(
            "PlayObject", +[](std::uint64_t id, std::string event,
                              std::int32_t force) { return S::PlayObject(id, event, force); })
        .Static("Stop", &S::Stop)
        .Static("SetObjectPosition", &S::SetObjectPosition)
        .Static(
            "SetState", +[](std::string group, std::string value) { S::SetState(group, value); })
        .Static(
            "SetRTPCValue", +[](std::string name, float value) { S::SetRTPCValue(name, value); })
        .Static(
            "SetObjectRTPCValue", +[](std::uint64_t id, std::string name,
                                      float value) { S::SetObjectRTPCValue(id, name, value); })
        .Static(
            "SetSwitch", +[](std::uint64_t id, std::string group,
                             std::string value) { S::SetSwitch(id, group, value); })
        .Static("UnloadUnusedAssets", &S::UnloadUnusedAssets);
}

}  // namespace Dorva
