/*
 * Runs short Lua scripts against the engine's bound types and reads the results back as typed
 * values or as error text. Globals set by one Run are used by the later calls of the same test, so
 * the order of the calls matters. Some checks compare a script's effect with the native state
 * behind it. The last test follows ownership between the two sides, from a script's reference to
 * the release of a template.
 */
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Application.h"
#include "host/platform/Time.h"
#include "host/scene/Template.h"
#include "lua/Stack.h"
#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

using EngineBindingTest = Dorva::Testing::BindingsFixture;

TEST_F(EngineBindingTest, ScenesAsScriptsBuildThem) {
    Run("a = Orrin.SceneObject('a'); b = Orrin.SceneObject('b');"
        "b.transform:SetParent(a.transform); c = b:AddComponent(Orrin.ScriptComponent)");
    EXPECT_TRUE(Eval<bool>("b.transform.parent == a.transform and a.transform.childCount == 1"));
    EXPECT_TRUE(Eval<bool>("b:GetComponent(Orrin.ScriptComponent) == c and c.sceneObject == b"));
    EXPECT_TRUE(Eval<bool>("c.enabled and c.transform == b.transform and b.activeSelf"));
    // Only a is switched off; b and its component become inactive through their parent.
    Run("a:SetActive(false)");
    EXPECT_TRUE(Eval<bool>("not b.activeInHierarchy and not c.isActiveAndEnabled"));
    Run("copy = Orrin.Object.Instantiate(a)");
    EXPECT_EQ(Eval<std::string>("copy.name"), "a(Clone)");
    EXPECT_EQ(Eval<long long>("copy.transform.childCount"), 1);
    Run("Orrin.Object.DestroyImmediate(copy)");
    EXPECT_TRUE(Eval<bool>("Orrin.SceneObject.Find('a(Clone)') == nil"));
    // The script still holds its reference after the object is gone, and using it raises an error
    // instead of giving nil.
    EXPECT_NE(ErrorOf("return copy.name").find("destroyed"), std::string::npos);
    EXPECT_NE(ErrorOf("b:AddComponent(Orrin.Vector3)").find("not a host class"), std::string::npos);
    EXPECT_NE(ErrorOf("Orrin.ScriptComponent()").find("Can't new this object"), std::string::npos);
}

TEST_F(EngineBindingTest, ServicesAndRecords) {
    Frames(3);
    EXPECT_EQ(Eval<long long>("Orrin.Time.frameCount"), Orrin::Time::frameCount());
    Run("Orrin.Time.timeScale = 0.5");
    EXPECT_EQ(Orrin::Time::timeScale(), 0.5f);
    EXPECT_NE(ErrorOf("Orrin.Time.timeScale = -1").find("ArgumentRange"), std::string::npos);
    Run("Orrin.Application.Quit(3)");
    // Quit only records the exit code here; the script and the test go on after it.
    EXPECT_EQ(Orrin::Application::exitCode(), 3);
    EXPECT_TRUE(Eval<bool>("Orrin.KeyCode.Escape == 27 and Orrin.KeyCode.A == 97"));
    EXPECT_TRUE(Eval<bool>("math.type(Orrin.Random.Range(1, 10)) == 'integer'"));
    // The velocity, which the function both takes and updates, comes back to the script as a
    // second result.
    Run("v, vel = Orrin.Mathf.SmoothDamp(0, 10, 0, 0.5, 100, 0.1)");
    EXPECT_TRUE(Eval<bool>("v > 0 and v < 10 and vel > 0"));
    Run("b = Orrin.Bounds(Orrin.Vector3(0, 0, 0), Orrin.Vector3(2, 2, 2));"
        "hit, d = b:IntersectRay(Orrin.Ray(Orrin.Vector3(0, 0, -5), Orrin.Vector3(0, 0, 1)))");
    // The box is 2 wide around the origin, so its near face is at z = -1, four units from the
    // ray's start at z = -5.
    EXPECT_TRUE(Eval<bool>("hit and math.abs(d - 4) < 1e-5"));
    Run("m = Orrin.Matrix4x4.TRS(Orrin.Vector3(1, 2, 3), Orrin.Quaternion.identity,"
        "Orrin.Vector3(2, 2, 2)); p = m:MultiplyPoint(Orrin.Vector3(1, 1, 1))");
    // Scale is applied before translation: 1 * 2 + 1 = 3, 1 * 2 + 2 = 4 and 1 * 2 + 3 = 5.
    EXPECT_TRUE(Eval<bool>("p.x == 3 and p.y == 4 and p.z == 5"));
    Run("curve = Orrin.AnimationCurve(Orrin.Keyframe(0, 0), Orrin.Keyframe(1, 10))");
    EXPECT_TRUE(Eval<bool>("curve.length == 2 and curve:getItem(1).value == 10"));
    // Keys are counted from 0, so with two of them index 2 is the first one out of range.
    EXPECT_NE(ErrorOf("curve:getItem(2)").find("IndexRange"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(EngineBindingTest, AScriptHoldingATemplatesObjectKeepsTheTemplateLoaded) {
    // Turns false once the template is gone, and does not keep it loaded itself.
    Orrin::Ref<Orrin::Template> kept;
    {
        Orrin::Shared<Orrin::Template> made = Orrin::Template::Read(
            R"({"name": "Panel", "children": [{"name": "Label"}]})", "ui/panel.json");
        kept = made.TryGet();
        Lua::Convert<Orrin::SceneObject*>::Push(
            L, &made->root().transform().GetChild(0).sceneObject());
        lua_setglobal(L, "label");
    }  // the catalogue lets go of it, as an unload pass would
    // A full collection shows that the global label, which names only a child, is enough to hold
    // the whole template.
    Run("collectgarbage('collect')");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Eval<std::string>("Orrin.Object.Instantiate(label).name"), "Label(Clone)");

    // With the last script reference collected, the template is gone after one more frame.
    Run("label = nil; collectgarbage('collect')");
    Frames(1);
    EXPECT_FALSE(kept);
}

}  // namespace
