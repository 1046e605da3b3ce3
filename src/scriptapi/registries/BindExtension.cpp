/*
 * Replaces or removes members of classes that are already bound. The four `reg` functions are the
 * entry points, and the two helpers share one route: push the new value on the Lua stack, then let
 * `Lua::PatchMember` store it under the name.
 */
#include "scriptapi/registries/BindExtension.h"

#include "lua/Class.h"

namespace Dorva {

std::vector<void (*)(lua_State*)> BindExtension::GetBindList() {
    // These entries patch existing instance tables, so they must run after the lists that bind the
    // classes.
    return {
        &TransformExtension::reg,
        &RectTransformExtension::reg,
        &SceneObjectExtension::reg,
        &ScriptComponentExtension::reg,
    };
}

void BindExtension::AddMember(lua_State* state, const Lua::ClassInfo& cls, const char* name,
                              int (*function)(lua_State*)) {
    // The value is handed over on the stack, not as an argument, so the push has to come directly
    // before the patch.
    lua_pushcfunction(state, function);
    Lua::PatchMember(state, cls, name);
}

void BindExtension::DelMember(lua_State* state, const Lua::ClassInfo& cls, const char* name) {
    // Assigning nil to a key is how Lua deletes it from a table, so removal is the same patch with
    // nil as its value.
    lua_pushnil(state);
    Lua::PatchMember(state, cls, name);
}

}  // namespace Dorva
