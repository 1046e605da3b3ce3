/*
 * Throws a table of awkward values at the renderer's script interface from one Lua script. The
 * functions and members are found by walking class tables and metatables at run time, so a new
 * binding on a listed class or sample is covered without a change here. Each call goes through
 * pcall, which swallows script errors; what can still fail the test is a crash, the closing draw
 * or too low a call count.
 */
#include "RenderScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using RenderBadInputTest = Dorva::Testing::RenderScriptFixture;

// Every function and writable member of the renderer's classes, called with values of the wrong
// kind, out of range or not numbers at all: each call ends in a script error or a result, never
// in a crash (the sanitizer build checks that nothing undefined happens on the way).
TEST_F(RenderBadInputTest, NoArgumentReachesUndefinedBehaviour) {
    // The first pass uses classes as constructors and calls the functions in their tables; the
    // second calls or assigns the members in the metatables of sample objects. Classes join the
    // samples afterwards because their own metatables hold members too. The walk leaves out __gc,
    // since a finalizer run by hand would release an object that Lua still holds and will finalize
    // again. In the value table 0/0 is NaN, 1/0 is infinity and 2^63 is one past the largest
    // signed 64-bit integer. The camera's rect is reset before the final draw because the loops
    // have assigned unusable ones.
    Run(R"(
        local dead = Orrin.Texture2D(2, 2); Orrin.Object.DestroyImmediate(dead)
        local go = Orrin.SceneObject('alive')
        local texture = Orrin.Texture2D(4, 4)
        local target = Orrin.RenderTexture(8, 8, 24)
        local bad = {1.5, -1, 0, 2^31, 2^63, -2^63, 0/0, 1/0, 'x', '', {}, {1, 'a'}, {0/0},
                     io.stdout, dead, true, Orrin.Vector3(0/0, 1, 2), Orrin.Rect(0/0, 0, 1e30, -1),
                     Orrin.Color(0/0, 2, -1, 1), Orrin.Vector4(0/0, 0, 0, 0), texture, target}
        local camera = go:AddComponent(Orrin.Camera)
        camera.targetTexture = target
        local samples = {
            camera, go:AddComponent(Orrin.Light), go:AddComponent(Orrin.MeshFilter),
            go:AddComponent(Orrin.MeshRenderer),
            Orrin.SceneObject('skin'):AddComponent(Orrin.SkinnedMeshRenderer),
            Orrin.SceneObject('sprite'):AddComponent(Orrin.SpriteRenderer),
            Orrin.Material(Orrin.Shader.Find('Orrin/Lit')), Orrin.Shader.Find('Orrin/Unlit'),
            texture, target, Orrin.Mesh(), Orrin.Primitives.Create(Orrin.PrimitiveType.Sphere),
            Orrin.Sprite.Create(texture, Orrin.Rect(0, 0, 4, 4)), Orrin.MaterialPropertyBlock(),
            Orrin.BoneWeight(), target.colorBuffer}
        local classes = {Orrin.Camera, Orrin.RenderSettings, Orrin.QualitySettings, Orrin.Renderer,
                         Orrin.Shader, Orrin.Material, Orrin.Texture, Orrin.Texture2D,
                         Orrin.RenderTexture, Orrin.Mesh, Orrin.Sprite, Orrin.MaterialPropertyBlock,
                         Orrin.BoneWeight, Orrin.Primitives, Orrin.Graphics, Orrin.Light,
                         Orrin.TextAsset, Orrin.ColorUtility}
        calls = 0
        local function try(f, ...) calls = calls + 1 pcall(f, ...) end
        for _, class in ipairs(classes) do
            for _, b in ipairs(bad) do try(class, b) try(class, b, b) try(class, b, b, b, b) end
            for name, f in pairs(class) do
                if type(f) == 'function' then
                    try(f)
                    for _, b in ipairs(bad) do
                        try(f, b) try(f, b, b) try(f, b, b, b) try(f, b, b, b, b)
                        try(f, texture, b) try(f, texture, target, b)
                    end
                end
            end
        end
        for _, class in ipairs(classes) do samples[#samples + 1] = class end
        for _, sample in ipairs(samples) do
            for name, member in pairs(debug.getmetatable(sample)) do
                if type(name) == 'string' and name ~= '__gc' then
                    for _, b in ipairs(bad) do
                        if type(member) == 'function' then
                            try(member, sample, b) try(member, sample, b, b) try(member, sample, b, b, b)
                            try(member, sample, 'name', b) try(member, sample, 1, 1, b)
                            try(member, b, sample)
                        else
                            try(function() sample[name] = b end)
                            try(function() return sample[name] end)
                        end
                    end
                end
            end
        end
        -- Whatever the calls left behind still draws.
        camera.rect = Orrin.Rect(0, 0, 1, 1)
        camera:Render()
    )");
    // Guards against walks that find nothing and pass unnoticed. The constructor calls alone make
    // 18 classes x 22 values x 3 = 1188, so passing 5000 requires functions and members to have
    // been found.
    EXPECT_GT(Eval<long long>("calls"), 5000);
}

}  // namespace
