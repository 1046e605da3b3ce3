// Draw order, greying and the input filter driven from scripts in the real client.
#include "core/framework/UI3dObjRoot.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "support/ClientFixture.h"
#include "ui/widgets/controls/InputValid.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

// Adds only a booted client with scripts. Each test builds its own objects as Lua globals and
// checks them through Eval, which returns text, so booleans are compared with "true" and "false".
class DrawOrderScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }
};

}  // namespace

TEST_F(DrawOrderScriptTest, DepthComponentsSetTheCanvasOrderFromScripts) {
    // Both components sit on one object and so share one canvas, which the script never adds
    // itself. The order set last, 31, is the one that stays.
    Lua("go = Orrin.SceneObject('Popup')\n"
        "d = go:AddComponent(UIDepth); d.order = 30; d:SetSortingLayerName('Default')\n"
        "c = go:AddComponent(UICustomDepth); c.order = 31; c.isBone = true; c:UpdateSortLayer()");
    EXPECT_EQ(Eval("go:GetComponent(Orrin.UI.Canvas).sortingOrder"), "31");
    EXPECT_EQ(Eval("go:GetComponent(Orrin.UI.Canvas).overrideSorting"), "true");
    EXPECT_EQ(Eval("c.sortLayerName .. ' ' .. tostring(c.isUI) .. ' ' .. tostring(d.isUI)"),
              "Default true true");
}

TEST_F(DrawOrderScriptTest, BuiltInMaterialsAndShadersAreThereBeforeFirstUse) {
    // Nothing has greyed, clipped an effect or drawn an image effect yet.
    EXPECT_EQ(Eval("Dorva.Assets.LoadAsset('Mat/ClientMat/UIDefaultGray.mat', "
                   "Orrin.Material).shader.name"),
              "UI/DefaultGrey");
    EXPECT_EQ(Eval("Dorva.Assets.LoadAsset('Shader/UIMask/UI-Mask.shader', Orrin.Shader).name"),
              "Shader/UIMask/UI-Mask");
    // Find looks shaders up by name, not by asset path. Getting the same name back shows that the
    // shader itself was found, and a nil result would fail at .name.
    for (const char* name :
         {"Shader/UIMask/Orrin/Sprite", "Shader/UIMask/Orrin/Unlit", "Hidden/MP_Blood"}) {
        EXPECT_EQ(Eval(std::string("Orrin.Shader.Find('") + name + "').name"), name);
    }
    EXPECT_EQ(Eval("Dorva.Assets.LoadAsset('Shader/MobileBloom.shader', Orrin.Shader) ~= nil"),
              "true");
}

TEST_F(DrawOrderScriptTest, GreyingLocksTheSubtreeAndGreyOnlyLeavesItClickable) {
    // The image and the button are on the child while grey is set on the panel, so SetGray has to
    // reach down the subtree. It also puts the UIGray component on the panel, which g keeps for
    // the later checks.
    Lua("panel = Orrin.SceneObject('Panel')\n"
        "buy = Orrin.SceneObject('Buy'); buy.transform:SetParent(panel.transform)\n"
        "img = buy:AddComponent(Orrin.UI.Image); btn = buy:AddComponent(Orrin.UI.Button)\n"
        "UIGray.SetGray(panel, true); g = panel:GetComponent(UIGray)");
    auto* image = Orrin::SceneObject::Find("Buy")->GetComponent<Orrin::Image>();
    EXPECT_EQ(image->material()->name(), "UIDefaultGray");
    EXPECT_EQ(image->material()->shader()->name(), "UI/DefaultGrey");
    EXPECT_EQ(Eval("g.IsGray and not btn.interactable and not img.raycastTarget"), "true");

    Lua("UIGray.SetGray(panel, false)");
    // The material is read from the image again each time, because greying swaps the material and
    // not the image.
    EXPECT_EQ(image->material()->name(), image->defaultMaterial()->name()) << "default again";
    EXPECT_EQ(Eval("not g.IsGray and btn.interactable and img.raycastTarget"), "true");

    Lua("UIGray.SetGrayOnly(panel, true)");
    EXPECT_EQ(image->material()->name(), "UIDefaultGray");
    EXPECT_EQ(Eval("g.IsGray and btn.interactable"), "true") << "grey, still clickable";

    // As it stands: true makes the subtree clickable, false unclickable.
    Lua("g.disableSelect = false");
    EXPECT_EQ(Eval("btn.interactable"), "false");
    Lua("g.disableSelect = true");
    EXPECT_EQ(Eval("btn.interactable and g.disableSelect"), "true");
    // IsGray was already true from SetGrayOnly, yet setting it again locks the button. The setter
    // therefore acts even when the value does not change.
    Lua("g.IsGray = true");
    EXPECT_EQ(Eval("btn.interactable"), "false");
    // select(2, ...) picks the error value after pcall's status. A call that succeeded without
    // results would leave nil there.
    EXPECT_EQ(Eval("select(2, pcall(UIGray.SetGray, nil, true)) ~= nil"), "true");
}

TEST_F(DrawOrderScriptTest, AnInvalidPatternIsAScriptErrorAndTheFilterKeepsWorking) {
    // pcall takes a function and its arguments, so v is passed explicitly as self. The bad pattern
    // comes after a good one, to show that the good one survives the error.
    Lua("field = Orrin.SceneObject('Name')\n"
        "field:AddComponent(Orrin.UI.InputField); v = field:AddComponent(InputValid)\n"
        "v:AddPattern('[0-9]')\n"
        "ok, err = pcall(v.AddPattern, v, '[0-')");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("tostring(err)").find("[0-"), std::string::npos) << Eval("tostring(err)");
    auto* field = Orrin::SceneObject::Find("Name")->GetComponent<Orrin::InputField>();
    // Patterns name what is refused: a result of 0 drops the character, and an accepted one comes
    // back unchanged. The emoji is refused too, although [0-9] does not match it.
    EXPECT_EQ(field->onValidateInput("", 0, U'5'), 0u);
    EXPECT_EQ(field->onValidateInput("", 0, U'\U0001F600'), 0u);
    EXPECT_EQ(field->onValidateInput("", 0, U'x'), U'x');
    Lua("v:RemovePattern('[0-9]')");
    EXPECT_EQ(field->onValidateInput("", 0, U'5'), U'5');
    // Once the patterns are cleared, the emoji refused above passes as well.
    Lua("v:ClearPattern()");
    EXPECT_EQ(field->onValidateInput("", 0, U'\U0001F600'), U'\U0001F600');
}

TEST_F(DrawOrderScriptTest, ScriptsPutUIObjectsUnderTheRoot) {
    (new Orrin::SceneObject("Root3D"))->AddComponent<Dorva::UI3dObjRoot>();
    // AddUI3dObj is given only the model and must find the root on its own. The lookup by name
    // serves the comparison below.
    Lua("root = Orrin.SceneObject.Find('Root3D')\n"
        "model = Orrin.SceneObject('Model'); Util.AddUI3dObj(model)");
    EXPECT_EQ(Eval("model.transform.parent == root.transform"), "true");
}
