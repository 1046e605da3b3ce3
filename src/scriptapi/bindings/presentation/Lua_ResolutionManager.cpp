/*
 * Registers `ResolutionManager` with Lua and turns script tables into the number lists its
 * configuration call takes. Each of the four tables passes through `Floats` and then `Given`, so a
 * list left out reaches the manager as a null pointer.
 */
#include "scriptapi/bindings/presentation/Lua_ResolutionManager.h"

#include "lua/Class.h"
#include "presentation/render/ResolutionManager.h"

#include <optional>

namespace Lua {
// Has to come before `Lua::Class<M>` is used below, since a trait must be specialised before its
// first instantiation.
template <>
struct IsSharedType<Dorva::ResolutionManager> : std::true_type {};
}  // namespace Lua

namespace Dorva {

namespace {

/// A script's list of numbers; none for nil or anything that is not a table.
std::optional<std::vector<float>> Floats(lua_State* L, const Lua::Table& table) {
    if (!table) {
        return std::nullopt;
    }
    table.ref->Push(L);
    std::vector<float> out;
    // The raw length ignores any `__len` metamethod, and for a table with holes Lua may report any
    // border.
    auto count = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= count; ++i) {
        // Index -1 is the table again on each pass, because the element pushed here is popped
        // before the next one.
        lua_rawgeti(L, -1, i);
        // An entry that is neither a number nor a numeric string becomes 0: `{1280, "720", true}`
        // gives 1280, 720, 0.
        out.push_back(static_cast<float>(lua_tonumber(L, -1)));
        lua_pop(L, 1);
    }
    // Drops the table itself, leaving the stack as it was on entry.
    lua_pop(L, 1);
    return out;
}

// The pointer looks into the optional and is valid only while that optional lives; an empty table
// still gives a non-null pointer to an empty vector.
const std::vector<float>* Given(const std::optional<std::vector<float>>& list) {
    return list ? &*list : nullptr;
}

}  // namespace

void Lua_ResolutionManager::reg(lua_State* state) {
    using M = ResolutionManager;
    // `chanelCalllBack()` is called once, during registration, and the address of what it refers
    // to is bound, so that object has to outlive the script state.
    Lua::Class<M>(state, "ResolutionManager")
        .Constructor<>()
        .Static(
            "GetInstance", +[] { return M::GetInstance(); })
        .StaticField("chanelCalllBack", &M::chanelCalllBack())
        .Field("min_width", &M::min_width)
        .Field("max_width", &M::max_width)
        .Method("GetWidth", &M::GetWidth)
        .Method("GetHeight", &M::GetHeight)
        .Method("SetRenderLevel", &M::SetRenderLevel)
        .Method("getRenderLevel", &M::getRenderLevel)
        .Method("AutoResolution", &M::AutoResolution)
        .Method(
            "SetResolutionConfig",
            +[](M& self, lua_State* L, Lua::Table low, Lua::Table middle, Lua::Table high,
                Lua::Table highTop) {
                // The lists are kept in named locals because the pointers passed below refer into
                // them until the call returns.
                auto a = Floats(L, low);
                auto b = Floats(L, middle);
                auto c = Floats(L, high);
                auto d = Floats(L, highTop);
                self.SetResolutionConfig(Given(a), Given(b), Given(c), Given(d));
            })
        .Method(
            "SetScreenResolution",
            +[](M& self, std::int32_t level) { self.SetScreenResolution(level); })
        .Method("GetCurResolution", &M::GetCurResolution)
        .Method("GetCurLevel", &M::GetCurLevel)
        .Method("GetTargetResolution", &M::GetTargetResolution)
        .Method("setResolution", &M::setResolution)
        .Method("getGPUVendor", &M::getGPUVendor)
        .Method("getGPUModel", &M::getGPUModel)
        .Method("getSystemVersion", &M::getSystemVersion)
        .Method("getAndroidLevel", &M::getAndroidLevel)
        .Method("getPcMacDeviceLevel", &M::getPcMacDeviceLevel)
        .Method("GetSysInfo", &M::GetSysInfo);
}

}  // namespace Dorva
