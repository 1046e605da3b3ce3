/*
 * Runs the script layer inside a booted client and checks the border between C++ and Lua. Calls
 * from outside enter through the proxy object or DorvaLua, reach a recording function in the entry
 * script, and are read back with Eval. Several tests also compare the height of the Lua stack
 * before and after a call, because a failed call that leaves values behind would disturb whatever
 * native call is in progress.
 */
#include "base/Error.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaDLL.h"
#include "core/script/LuaManager.h"
#include "core/script/LuaSvrGameObject.h"
#include "host/object/SceneObject.h"
#include "lua/Lua.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

class ScriptHostTest : public Testing::ClientFixture {
protected:
    // The entry script and the files have to be in place before Boot and StartScripts, which run
    // with them.
    void SetUp() override {
        // Receiver.Take stores the argument count, a colon and the joined arguments, so a call
        // with "a" and "b" is recorded as "2:a,b". The count tells no argument from an empty one.
        SetEntry(
            "calls = {}; Receiver = {}; function Receiver.Take(...) "
            "calls[#calls + 1] = select('#', ...) .. ':' .. table.concat({...}, ',') end");
        AddFile("game.json", R"({"keys": {"script": "7654321"}})");
        AddFile("Lua/A.lua", "return 'a'");
        AddFile("Lua/Deep/Name.lua", "return 'deep'");
        Boot();
        StartScripts();
    }
    LuaSvrGameObject& proxy() {
        return *Orrin::SceneObject::Find("LuaSvrProxy")->GetComponent<LuaSvrGameObject>();
    }
};

using Bytes = std::vector<std::uint8_t>;

}  // namespace

TEST_F(ScriptHostTest, ScriptDataUnwrapsOnlyBehindItsMagic) {
    Bytes magicOnly = {'V', 'Q', 'E', 'R'};
    // The four magic bytes with nothing after them read as nothing, while data without the magic
    // passes through unchanged.
    EXPECT_FALSE(LuaManager::DecryptData(magicOnly).has_value());
    Bytes plain = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(LuaManager::DecryptData(plain), plain);
    Bytes text(1000, 'x');
    Bytes wrapped = LuaManager::EncryptData(text);
    EXPECT_EQ(LuaManager::DecryptData(wrapped), text);
    wrapped.back() ^= 1;  // a broken tag reads as nothing
    EXPECT_FALSE(LuaManager::DecryptData(wrapped).has_value());
}

TEST_F(ScriptHostTest, JavaMessagesCallScriptFunctionsWithTheirTextParameters) {
    // Parameters are read from param1 on and stop at the first gap, so param2 alone gives "0:". A
    // number in param1 still counts as an argument but contributes no text, giving "1:".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tableName":"Receiver","functionName":"Take"})", "0:"},
        {R"({"tableName":"Receiver","functionName":"Take","param1":"a","param2":"b"})", "2:a,b"},
        {R"({"tableName":"Receiver","functionName":"Take","param2":"b"})", "0:"},
        {R"({"tableName":"Receiver","functionName":"Take","param1":5})", "1:"},
    };
    int expectedCalls = 0;
    for (const auto& [message, expected] : cases) {
        proxy().JavaCallLuaFunction(message);
        ++expectedCalls;
        EXPECT_EQ(Eval("calls[" + std::to_string(expectedCalls) + "]"), expected) << message;
    }
    proxy().JavaCallLuaFunction(R"({"tableName":"Nobody","functionName":"Take"})");
    // A message for an unknown table is dropped without an error, so the number of recorded calls
    // stays the same.
    EXPECT_EQ(EvalInt("#calls"), expectedCalls);
    EXPECT_THROW(proxy().JavaCallLuaFunction("[1, 2]"), Orrin::Error);
}

TEST_F(ScriptHostTest, CallMethodRaisesForAMissingFunctionAndKeepsTheStack) {
    lua_State* L = DorvaLua::G();
    // This marker lies below everything the calls push. If one popped too much, the final check
    // would no longer find 99 on top.
    lua_pushinteger(L, 99);  // a value of a native call in progress
    int top = lua_gettop(L);
    Lua::Table receiver = DorvaLua::GetTable("Receiver");
    EXPECT_THROW(DorvaLua::CallMethod(receiver, "Missing"), Orrin::Error);
    EXPECT_EQ(lua_gettop(L), top);
    DorvaLua::CallMethod(receiver, "Take", {Orrin::Value("x")});
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(lua_tointeger(L, -1), 99);
    lua_pop(L, 1);
}

TEST_F(ScriptHostTest, ModuleNamesKeepALuaSuffixAndMissingOnesWarn) {
    auto text = [](const std::optional<Bytes>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
    };
    // A trailing .lua is kept as the suffix and not split at its dot. In "Deep.Name" the dot
    // separates folders, which leads to Lua/Deep/Name.lua.
    EXPECT_EQ(text(LuaManager::LoadFile("A.lua")), "return 'a'");
    EXPECT_EQ(text(LuaManager::LoadFile("Deep.Name")), "return 'deep'");
    ExpectLogged("Cannot Load Lua File Missing/Thing.lua");
    EXPECT_EQ(text(LuaManager::LoadFile("Missing.Thing")), "(none)");
}

TEST_F(ScriptHostTest, AGlobalLookupThatRaisesIsAnErrorNotTheEndOfTheProcess) {
    // Many games guard their globals so that reading a missing one raises.
    Lua("setmetatable(_G, {__index = function(_, key) error('no global ' .. key, 2) end})");
    lua_State* L = DorvaLua::G();
    int top = lua_gettop(L);
    // A Lua error raised outside a protected call ends the process, so the lookup itself must be
    // protected and its error turned into an exception.
    EXPECT_THROW(DorvaLua::GetTable("Missing"), Orrin::Error);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_THROW(proxy().JavaCallLuaFunction(R"({"tableName":"Missing","functionName":"Take"})"),
                 Orrin::Error);
    EXPECT_EQ(lua_gettop(L), top);
    // The guard is only consulted for absent names, so existing globals are still found.
    EXPECT_TRUE(DorvaLua::GetTable("Receiver"));
}
