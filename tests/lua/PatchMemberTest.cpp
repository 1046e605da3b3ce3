/*
 * Replaces members of bound classes at run time and checks which subclasses see the change. Answer
 * stands for the patched function and Own for an override already present in the behaviour class,
 * and their different numbers tell which one a class ended up with.
 */
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

int Answer(lua_State* L) {
    lua_pushinteger(L, 42);
    return 1;
}
int Own(lua_State* L) {
    lua_pushinteger(L, 7);
    return 1;
}

class PatchMemberTest : public Testing::ScriptFixture {
protected:
    PatchMemberTest() {
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        Lua::Class<Component, Object>(L, "Orrin.Component");
        Lua::Class<Behaviour, Component>(L, "Orrin.Behaviour").Raw("Answer", &Own);
        Lua::Class<ScriptComponent, Behaviour>(L, "Orrin.ScriptComponent");
        Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject").Constructor<std::string>();
        Run("go = Orrin.SceneObject('a')");
    }
    const Lua::ClassInfo& Info(const char* name) { return *Lua::Runtime::Of(L).Find(name); }
};

}  // namespace

TEST_F(PatchMemberTest, ReachesSubclassesThatInheritedAndSparesOverrides) {
    // PatchMember takes the new value from the stack top and pops it, hence the check for an empty
    // stack below. A nil value removes the member.
    lua_pushcfunction(L, &Answer);
    Lua::PatchMember(L, Info("Orrin.Component"), "Answer");
    lua_pushnil(L);
    Lua::PatchMember(L, Info("Orrin.Object"), "name");
    EXPECT_EQ(lua_gettop(L), 0);
    // The scene object inherited `name` from the object class; the behaviour has its own Answer.
    EXPECT_TRUE(Eval<bool>("go.name == nil"));
    auto answerOf = [&](const char* cls) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, Info(cls).instanceTable);
        lua_getfield(L, -1, "Answer");
        lua_pushnil(L);
        // The function sits below its nil argument, so it is tested at -2. A class without the
        // member yields 0.
        int result = lua_isfunction(L, -2) ? (lua_pcall(L, 1, 1, 0), int(lua_tointeger(L, -1))) : 0;
        lua_settop(L, 0);
        return result;
    };
    EXPECT_EQ(answerOf("Orrin.Component"), 42);
    EXPECT_EQ(answerOf("Orrin.Behaviour"), 7);
    // Inherits from the behaviour class, so it must keep 7 and not pick up the 42 patched in
    // further up.
    EXPECT_EQ(answerOf("Orrin.ScriptComponent"), 7);
    EXPECT_EQ(answerOf("Orrin.Object"), 0);
}
