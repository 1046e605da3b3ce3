// The scripts' interface helpers in the real client: path lookups, control listeners, the
// running tips banner and rectangle resets.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Toggle.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

class UIUtilScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }

    // Makes an object with a rect transform and publishes it under its own name, so the name must
    // also be a valid Lua identifier for scripts to use it directly. The transform is replaced
    // before parenting, so that the parent link is made on the rect transform.
    Orrin::SceneObject& Object(const char* name, Orrin::SceneObject* parent = nullptr) {
        auto* object = new Orrin::SceneObject(name);
        object->ReplaceTransform(Orrin::RectTransform::StaticType());
        if (parent != nullptr) {
            object->transform().SetParent(&parent->transform(), false);
        }
        lua_State* L = client->script();
        Lua::Convert<Orrin::SceneObject*>::Push(L, object);
        lua_setglobal(L, name);
        return *object;
    }
};

}  // namespace

TEST_F(UIUtilScriptTest, FindObjectsInTableGivesOneEntryPerPair) {
    Orrin::SceneObject& root = Object("root");
    // The inner call makes the panel first, which gives the path panel/icon below root.
    Orrin::SceneObject& icon = Object("icon", &Object("panel", &root));
    icon.AddComponent<Orrin::Image>();
    // The list is read two strings at a time, a path and then a component name. The first pair
    // yields the transform and the second the Image. A missing path, a missing component and the
    // unpaired last string all read as nil, without moving the results before them.
    Lua("found = UIUtil.FindObjectsInTable(root.transform, {'panel/icon', '', 'panel/icon', "
        "'Image', 'nowhere', 'Image', 'panel', 'Toggle', 'odd'})");
    EXPECT_EQ(Eval("found[1] == icon.transform"), "true");
    EXPECT_EQ(Eval("found[2] == icon:GetComponent(Orrin.UI.Image)"), "true");
    EXPECT_EQ(Eval("found[3] == nil and found[4] == nil and found[5] == nil"), "true");
    EXPECT_EQ(Eval("#UIUtil.FindObjectsInTable(nil, {})"), "0") << "an empty list without a root";
}

TEST_F(UIUtilScriptTest, ListenersAccumulateAndClear) {
    Orrin::SceneObject& object = Object("t");
    auto& toggle = object.AddComponent<Orrin::Toggle>();
    // Setting a second listener must not replace the first: switching on adds 1 from one and 10
    // from the other, so 11 proves that both ran.
    Lua("heard = 0; tg = t:GetComponent(Orrin.UI.Toggle)\n"
        "UIUtil.SetToggle(tg, function(on) heard = heard + 1 end)\n"
        "UIUtil.SetToggle(tg, function(on) if on then heard = heard + 10 end end)\n"
        "tg.isOn = true");
    EXPECT_EQ(EvalInt("heard"), 11);
    // The first listener counts changes in either direction, so if it had survived, the total
    // would now be 12. The toggle itself must still switch off, as clearing removes only the
    // listeners.
    Lua("UIUtil.ClearToggleListeners(tg); tg.isOn = false");
    EXPECT_EQ(EvalInt("heard"), 11);
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UIUtilScriptTest, RunningTipsAreLaidOutAndRectanglesReset) {
    Orrin::SceneObject& source = Object("src");
    auto& image = source.AddComponent<Orrin::Image>();
    image.setColor({0.2f, 0.3f, 0.4f, 0.5f});
    source.transform().setLocalPosition({10, 20, 5});
    Orrin::SceneObject& banner = Object("banner");
    Orrin::SceneObject& a = Object("a");
    a.AddComponent<Orrin::Image>();
    Orrin::SceneObject& b = Object("b");
    b.AddComponent<Orrin::Image>();
    b.transform().setLocalPosition({7, 7, 3});
    // The banner takes the source's local position plus the two offsets: (10 + 1, 20 + 2), with z
    // set to 0 rather than the source's 5. The string in the image list is no image and is passed
    // over. The second call parses its positions from strings and has one for two images, so only
    // the first image moves.
    Lua("ia = a:GetComponent(Orrin.UI.Image); ib = b:GetComponent(Orrin.UI.Image)\n"
        "UIUtil.UpdateRunningTips(banner.transform, {ia, 'skip'}, "
        "src:GetComponent(Orrin.UI.Image), 1, 2)\n"
        "UIUtil.UpdateRunningTipsPos({ia, ib}, {'12.5'})");
    EXPECT_EQ(banner.transform().localPosition(), (Orrin::Vector3{11, 22, 0}));
    // Only the source's alpha of 0.5 is copied; red, green and blue stay white instead of turning
    // into 0.2, 0.3 and 0.4.
    EXPECT_EQ(a.GetComponent<Orrin::Image>()->color(), (Orrin::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(a.transform().localPosition(), (Orrin::Vector3{12.5f, 0, 0}));
    EXPECT_EQ(b.transform().localPosition(), (Orrin::Vector3{7, 7, 3})) << "no position for it";

    // b still stands at (7, 7, 3) from above, so a reset that missed any axis would show.
    Lua("r = b.transform; UIUtil.ResetRectTransform(r); size = UIUtil.GetRectByImage(ib)");
    EXPECT_EQ(b.transform().localPosition(), (Orrin::Vector3{0, 0, 0}));
    EXPECT_EQ(Eval("#size"), "2");
    EXPECT_EQ(Eval("UIUtil.IsPointerOverGameObject()"), "false");
}
