// A script that does everything wrong: every bound class, every function, reader and writer,
// called with nil, values of the wrong kind, extreme numbers, empty and huge texts, destroyed
// objects and fresh components that nobody set up; then frames run. Only script errors and log
// lines may come of it. The sanitizer build checks that nothing undefined happens on the way.
#include "lua/ClassInfo.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class HostileScriptTest : public Dorva::Testing::ClientFixture {
protected:
    /// The global `classes`: every bound class table by its script name.
    void PublishClasses() {
        lua_State* L = client->script();
        lua_newtable(L);
        for (const auto& cls : Lua::Runtime::Of(L).classes()) {
            if (cls->classTable != 0) {
                lua_rawgeti(L, LUA_REGISTRYINDEX, cls->classTable);
                lua_setfield(L, -2, cls->name.c_str());
            }
        }
        lua_setglobal(L, "classes");
    }
};

// Members that end the run, open things outside the client, or write where a path points are
// called by their own tests with safe arguments, not here.
constexpr const char* kWalk = R"(
    local skipped = {Quit = true, OpenURL = true, CaptureScreenshot = true, Reload = true,
                     ReloadLua = true, RestartGame = true, WriteAllText = true,
                     WriteAllBytes = true, DeleteFile = true, DeleteDirectory = true,
                     CreateDirectory = true, Copy = true, Move = true, SaveToFile = true,
                     SendHttpData = true, GetHttp = true, PostHttpJsonData = true,
                     UpdateLuaData = true}
    local skippedClasses = {}
    for name in pairs(classes) do
        if name:find('Socket') or name:find('Http') or name:find('WebRequest') or
           name:find('Tcp') or name:find('FileHelper') or name:find('Downloader') then
            skippedClasses[name] = true
        end
    end

    local dead = Orrin.SceneObject('dead'); Orrin.Object.DestroyImmediate(dead)
    local host = Orrin.SceneObject('host')
    local huge = string.rep('x', 1 << 20)
    local bad = table.pack(nil, 1.5, -1, 0, 2^31, -2^31 - 1, 2^63, -2^63, math.maxinteger, 1e308, -1e308,
                 0/0, 1/0, 'x', '', huge, '../../x', {}, {1, 'a'}, true, dead, host,
                 host.transform, Orrin.Vector3(1e30, -1e30, 0/0), function() error('x') end)
    calls, failures = 0, 0
    local function try(f, ...)
        calls = calls + 1
        if not pcall(f, ...) then failures = failures + 1 end
    end

    local samples = {}
    for name, class in pairs(classes) do
        if not skippedClasses[name] then
            -- A fresh component nobody set up, or an object made with no arguments.
            local ok, made = pcall(function() return host:AddComponent(class) end)
            if not (ok and made) then ok, made = pcall(class) end
            if ok and made ~= nil and type(made) ~= 'number' and type(made) ~= 'string' then
                samples[#samples + 1] = made
            end
            for i = 1, bad.n do try(class, bad[i]) try(class, bad[i], bad[i], bad[i]) end
            for member, f in pairs(class) do
                if type(f) == 'function' and not skipped[member] then
                    try(f)
                    for i = 1, bad.n do
                        local b = bad[i]
                        try(f, b) try(f, b, b) try(f, b, b, b, b)
                    end
                end
            end
            samples[#samples + 1] = class
        end
    end
    for _, sample in ipairs(samples) do
        local meta = debug.getmetatable(sample)
        if type(meta) == 'table' then
            for member, f in pairs(meta) do
                if type(member) == 'string' and member ~= '__gc' and not skipped[member] then
                    for i = 1, bad.n do
                        local b = bad[i]
                        if type(f) == 'function' then
                            try(f, sample, b) try(f, sample, b, b, b) try(f, b, sample)
                        else
                            try(function() sample[member] = b end)
                            try(function() return sample[member] end)
                        end
                    end
                end
            end
        end
    end
    walked = #samples
)";

TEST_F(HostileScriptTest, EveryMemberOfEveryClassSurvivesEveryWrongArgument) {
    AllowAnyLog();
    Boot();
    StartScripts();
    PublishClasses();
    Lua(kWalk);
    // The world goes on with whatever the walk left behind.
    Frames(10);
    Lua("collectgarbage('collect')");
    Frames(2);
    std::printf("walked %s samples, %s calls, %s failed\n", Eval("walked").c_str(),
                Eval("calls").c_str(), Eval("failures").c_str());
    EXPECT_GT(EvalInt("calls"), 10000);
}

}  // namespace
