#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "lua/Class.h"
#include "scriptapi/BindingsFixture.h"
#include "scriptapi/registries/BindExtension.h"

#include <gtest/gtest.h>

namespace {

/// A component of the system's own, bound after the script-component base.
class Marker : public Orrin::ScriptComponent {
    ORRIN_OBJECT(Marker, Orrin::ScriptComponent)
};

}  // namespace

ORRIN_DEFINE_TYPE(Marker, "Tests.Marker")

namespace {

class TransformAccessorTest : public Dorva::Testing::BindingsFixture {
protected:
    TransformAccessorTest() {
        Orrin::Types::Register<Marker>();
        Run("parent = Orrin.SceneObject('parent'); child = Orrin.SceneObject('child');"
            "child.transform:SetParent(parent.transform); t = child.transform;"
            "parent:SetPosition(10, 0, 0); t:SetLocalPosition(1, 2, 3)");
    }
};

TEST_F(TransformAccessorTest, NumbersInAndOutOfTransformsAndObjects) {
    EXPECT_TRUE(Eval<bool>("select('#', t:GetLocalPosition()) == 3"));
    Run("x, y, z = t:GetPosition()");
    EXPECT_TRUE(Eval<bool>("x == 11 and y == 2 and z == 3"));
    Run("x, y, z = child:GetPosition()");
    EXPECT_TRUE(Eval<bool>("x == 11 and y == 2 and z == 3"));
    Run("t:SetLocalEulerAngles(0, 90, 0); x, y, z = t:GetLocalEulerAngles()");
    EXPECT_NEAR(Eval<double>("y"), 90.0, 1e-3);
    Run("t:SetLocalScale(2, 3, 4); x, y, z = t:GetLocalScale()");
    EXPECT_TRUE(Eval<bool>("x == 2 and y == 3 and z == 4"));
    // The world properties stay; the local vector ones are gone from scripts.
    EXPECT_TRUE(Eval<bool>("t.position.x == 11"));
    for (const char* name : {"localPosition", "localEulerAngles", "localScale"}) {
        EXPECT_TRUE(Eval<bool>(std::string("t.") + name + " == nil")) << name;
    }
}

TEST_F(TransformAccessorTest, ComponentsBelowTheBaseHaveAllSixteen) {
    Lua::Class<Marker, Orrin::ScriptComponent>(L, "Tests.Marker");
    Dorva::BindExtension::ScriptComponentExtension::reg(L);
    Run("m = child:AddComponent(Tests.Marker); x, y, z = m:GetLocalPosition()");
    EXPECT_TRUE(Eval<bool>("x == 1 and y == 2 and z == 3"));
    Run("m:SetPosition(0, 0, 0); x = parent.transform:InverseTransformPoint(t.position).x");
    EXPECT_EQ(Eval<double>("x"), -10.0);
    Run("ok, text = m:GetAnchoredPosition()");
    EXPECT_TRUE(Eval<bool>("ok == false and text:find('not a rect transform') ~= nil"));
}

TEST_F(TransformAccessorTest, RectTransformsTakeTwoNumbersForFlatValuesAndThreeForDepth) {
    if (Lua::TryClassFor<Orrin::RectTransform>(L) == nullptr) {
        Lua::Class<Orrin::RectTransform, Orrin::Transform>(L, "Orrin.RectTransform");
    }
    Lua::Class<Marker, Orrin::ScriptComponent>(L, "Tests.Marker");
    Dorva::BindExtension::TransformExtension::reg(L);
    Dorva::BindExtension::RectTransformExtension::reg(L);
    Dorva::BindExtension::ScriptComponentExtension::reg(L);
    Run("panel = Orrin.SceneObject('panel'); r = panel:AddComponent(Orrin.RectTransform);"
        "m = panel:AddComponent(Tests.Marker)");
    Run("r:SetSizeDelta(100, 50); w, h, extra = r:GetSizeDelta()");
    EXPECT_TRUE(Eval<bool>("w == 100 and h == 50 and extra == nil"));
    Run("r:SetAnchoredPosition3D(1, 2, 3); x, y, z = m:GetAnchoredPosition3D()");
    EXPECT_TRUE(Eval<bool>("x == 1 and y == 2 and z == 3"));
    Run("m:SetAnchoredPosition(7, 8); x, y = r:GetAnchoredPosition()");
    EXPECT_TRUE(Eval<bool>("x == 7 and y == 8"));
    // Inherited from the transform's patch; the vector forms are gone.
    EXPECT_TRUE(Eval<bool>("select('#', r:GetLocalPosition()) == 3"));
    for (const char* name : {"sizeDelta", "anchoredPosition", "anchoredPosition3D"}) {
        EXPECT_TRUE(Eval<bool>(std::string("r.") + name + " == nil")) << name;
    }
    EXPECT_NE(ErrorOf("r:SetAnchoredPosition3D(1, 2)").find("number expected"), std::string::npos);
    Run("ok, text = r.GetSizeDelta(t)");
    EXPECT_TRUE(Eval<bool>("ok == false")) << Eval<std::string>("tostring(text)");
}

TEST_F(TransformAccessorTest, FailuresAreResultsAndMissingNumbersAreErrors) {
    struct Case {
        const char* code;
        const char* text;
    };
    const Case results[] = {
        {"ok, text = child.GetPosition(5)", "arg 1 is not type of Orrin.SceneObject"},
        {"ok, text = t.GetPosition(child)", "arg 1 is not type of Orrin.Transform"},
        {"ok, text = t.SetPosition(nil, 1, 2, 3)", "self"},
        {"old = Orrin.SceneObject('gone'); Orrin.Object.DestroyImmediate(old); "
         "ok, text = old:GetPosition()",
         "destroyed"},
    };
    for (const Case& c : results) {
        Run(c.code);
        EXPECT_TRUE(Eval<bool>("ok == false")) << c.code;
        EXPECT_NE(Eval<std::string>("text").find(c.text), std::string::npos)
            << c.code << " -> " << Eval<std::string>("text");
    }
    EXPECT_NE(ErrorOf("t:SetLocalScale(1, 2)").find("number expected"), std::string::npos);
    EXPECT_NE(ErrorOf("child:SetPosition(1, 'x', 2)").find("number expected"), std::string::npos);
}

}  // namespace
