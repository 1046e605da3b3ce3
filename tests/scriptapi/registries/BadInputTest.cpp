/*
 * Feeds a fixed set of unsuitable values to bound functions, constructors and properties, and
 * passes as long as the process survives and enough calls were made. One script does all the work:
 * it walks the class tables first and then the metatables of sample objects and of the classes
 * themselves. Each attempt runs under pcall, so a script error counts as a normal outcome and the
 * walk goes on.
 */
#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

using BadInputTest = Dorva::Testing::BindingsFixture;

// Every function and every writable member of the classes bound here, called with values of
// the wrong kind: each call must end in a script error or a result, never in a crash (the
// sanitizer build checks that nothing undefined happens on the way).
TEST_F(BadInputTest, NoArgumentReachesUndefinedBehaviour) {
    // The numbers sit at conversion edges: a fraction, a negative, values just past 32-bit and
    // 64-bit integers, and NaN. The rest are wrong types, a userdata of Lua's own, and an object
    // already destroyed. Methods are also called with a bad value in place of self. __gc is left
    // out, because a finaliser called by hand would run again at collection.
    Run(R"(
        local dead = Orrin.SceneObject('dead'); Orrin.Object.DestroyImmediate(dead)
        local go = Orrin.SceneObject('alive')
        local bad = {1.5, -1, 2^31, 2^63, -2^63, 0/0, 'x', '', {}, {1, 'a'}, io.stdout, dead, true,
                     Orrin.Vector3(1, 2, 3), ListInt({1}), String('s')}
        local samples = {
            go, go.transform, go:AddComponent(Orrin.ScriptComponent), ListInt({3, 1}),
            ListString({'a'}), DictIntStr(), DictStrStr(), DictStrObj(), String('text'),
            System.DateTime(2024, 1, 1), System.TimeSpan(1, 2, 3), Orrin.AnimationCurve(),
            Orrin.Keyframe(0, 1), Orrin.Matrix4x4.identity, Orrin.Ray(), Orrin.Bounds(),
            Orrin.Plane(), Orrin.Touch()}
        local classes = {Orrin.Object, Orrin.SceneObject, Orrin.Transform, Orrin.Time, Orrin.Screen,
                         Orrin.Input, Orrin.Settings, Orrin.Random, Orrin.Mathf, ListInt,
                         ListString, DictStrObj, String, System.DateTime, System.TimeSpan,
                         Orrin.AnimationCurve, Orrin.Keyframe, Orrin.Matrix4x4, Orrin.Ray,
                         Orrin.Bounds, Orrin.Plane, Orrin.Touch}
        calls = 0
        local function try(f, ...) calls = calls + 1 pcall(f, ...) end
        for _, class in ipairs(classes) do
            for _, b in ipairs(bad) do try(class, b) try(class, b, b, b) end
            for name, f in pairs(class) do
                if type(f) == 'function' then
                    try(f)
                    for _, b in ipairs(bad) do try(f, b) try(f, b, b) try(f, b, b, b, b) end
                end
            end
        end
        -- The metatables of class tables too: their members can be stolen as well.
        for _, class in ipairs(classes) do samples[#samples + 1] = class end
        for _, sample in ipairs(samples) do
            for name, member in pairs(debug.getmetatable(sample)) do
                if type(name) == 'string' and name ~= '__gc' then
                    for _, b in ipairs(bad) do
                        if type(member) == 'function' then
                            try(member, sample, b) try(member, sample, b, b, b) try(member, b, sample)
                        else
                            try(function() sample[name] = b end)
                            try(function() return sample[name] end)
                        end
                    end
                end
            end
        end
    )");
    // Guards against loops that find nothing and pass for that reason. Each class function gets 1
    // + 3 · 16 = 49 calls, so a working walk clears 5000 easily. `calls` is global in the script
    // so that it can be read here.
    EXPECT_GT(Eval<long long>("calls"), 5000);
}

}  // namespace
