// Named visual states of a subtree, switched by scripts and by a tab button.
#include "ViewsFixture.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Texture.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/RawImage.h"
#include "ui/views/UIState.h"
#include "ui/views/UITabButton.h"

#include <functional>

namespace Dorva::Testing {
namespace {

/// Runs `onEnable` whenever its object comes on.
class EnableHook : public Orrin::ScriptComponent {
    ORRIN_OBJECT(EnableHook, Orrin::ScriptComponent)
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        if (onEnable) {
            onEnable();
        }
    }
};
ORRIN_DEFINE_TYPE(EnableHook, "Tests.EnableHook")

// X is red in A and blue in B; Y shows in A only; X's outline is off in B, green.
const char* kStates = R"({"name": "States", "layer": 5, "components": [
  {"type": "Orrin.RectTransform"},
  {"type": "UIState", "id": "states", "states": [
    {"name": "A", "uiRawImages": [{"_rawImage": "#x", "color": [1, 0, 0, 1]}],
     "nodes": [{"_node": "#y"}]},
    {"name": "B", "uiRawImages": [{"_rawImage": "#x", "color": [0, 0, 1, 1]}],
     "uiOutLine": [{"_outLine": "#outline", "enable": false, "effectColor": [0, 1, 0, 1]}]},
    {"name": "7"}, {"name": "A"}]}],
  "children": [
    {"name": "X", "layer": 5, "components": [{"type": "Orrin.RectTransform"},
      {"type": "Orrin.UI.RawImage", "id": "x"}, {"type": "Orrin.UI.Outline", "id": "outline"}]},
    {"name": "Y", "layer": 5, "components": [{"type": "Orrin.RectTransform", "id": "y"}]},
    {"name": "Tab", "layer": 5, "components": [{"type": "Orrin.RectTransform"},
      {"type": "Dorva.UITabButton", "isOn": true, "m_State": "#states",
       "m_OnStateName": "B", "m_OffStateName": "A"}]}]})";

class UIStateTest : public ViewsFixture {
protected:
    void SetUp() override {
        AddTemplate("States", kStates);
        BootViews();
        Lua("object = Orrin.Object.Instantiate(Dorva.Assets.LoadAsset('UI/States', "
            "Orrin.SceneObject))\n"
            "states = object:GetComponent(UIState)");
        Frames(1);
        Orrin::SceneObject* object = Orrin::SceneObject::Find("States(Clone)");
        ASSERT_NE(object, nullptr);
        state = object->GetComponent<UIState>();
        x = object->transform().Find("X")->sceneObject().GetComponent<Orrin::RawImage>();
        y = &object->transform().Find("Y")->sceneObject();
        tab = object->transform().Find("Tab")->sceneObject().GetComponent<UITabButton>();
        outline = x->sceneObject().GetComponent<Orrin::Outline>();
    }
    UIState* state = nullptr;
    Orrin::RawImage* x = nullptr;
    Orrin::SceneObject* y = nullptr;
    UITabButton* tab = nullptr;
    Orrin::Outline* outline = nullptr;
};

TEST_F(UIStateTest, SwitchingWritesTheStateAndHidesWhatItLeavesOut) {
    // The tab button started on, so state B is shown.
    EXPECT_EQ(Eval("states.currentStateName .. states.currentStateIndex .. "
                   "tostring(states.currentStateBool)"),
              "B1true");
    EXPECT_FLOAT_EQ(x->color().b, 1.0f);
    EXPECT_FALSE(y->activeSelf());
    EXPECT_FALSE(outline->enabled());
    EXPECT_FLOAT_EQ(outline->effectColor().g, 1.0f);

    Lua("states:SetState('A')");
    EXPECT_FLOAT_EQ(x->color().r, 1.0f);
    EXPECT_TRUE(y->activeSelf());
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(Eval("states:GetNode('Y').sceneObject.name"), "Y");

    // A number names a state; it is not a position.
    Lua("states:SetState(7)");
    EXPECT_EQ(Eval("states.index"), "2");
    EXPECT_FALSE(x->sceneObject().activeSelf());
    EXPECT_FALSE(y->activeSelf());

    // The second "A" applies the first of that name.
    Lua("states:SetStateAtIndex(3)");
    EXPECT_EQ(Eval("states.index"), "0");
    EXPECT_TRUE(x->sceneObject().activeSelf());
    Lua("states:SetStateAtBool(true)");
    EXPECT_EQ(Eval("states.currentStateName"), "B");
    Lua("states:SetState('nothing')");
    EXPECT_EQ(Eval("states.currentStateName"), "B");
    EXPECT_EQ(Eval("tostring(states:HasState('7')) .. tostring(states:HasStateAtIndex(4)) .. "
                   "tostring(states:HasStateAtBool(false))"),
              "truefalsetrue");
}

TEST_F(UIStateTest, PositionsOutsideTheListAndUnknownNamesAreReported) {
    ExpectLogged("UIState : 当前没有第 5 个状态");
    ExpectLogged("UIState : 当前没有第 -1 个状态");
    ExpectLogged("UIState 没有找到 ：Nope");
    Lua("states:SetStateAtIndex(5); states:SetStateAtIndex(-1)");
    EXPECT_EQ(Eval("states.currentStateName"), "B");
    EXPECT_EQ(Eval("states:GetNode('Nope')"), "nil");
    EXPECT_EQ(Eval("states:GetRawImage('Nope')"), "nil");
}

TEST_F(UIStateTest, TheTabButtonFollowsItsToggle) {
    tab->setIsOn(false);
    EXPECT_EQ(state->currentStateName(), "A");
    tab->setIsOn(true);
    EXPECT_EQ(state->currentStateName(), "B");
    tab->m_State = {};
    tab->setIsOn(false);
    EXPECT_EQ(state->currentStateName(), "B");
}

TEST_F(UIStateTest, ScriptsReadAndWriteTheStatesAndTheManagedSet) {
    EXPECT_EQ(Eval("#states.states .. states.states[1].name"), "4A");
    EXPECT_EQ(Eval("states.states[1].uiRawImages[1].rawImage.sceneObject.name"), "X");
    EXPECT_EQ(Eval("tostring(states.states[2].uiOutLine[1].enable)"), "false");
    // The tab button's start captured the set: Y's node, X's raw image, X's outline.
    EXPECT_EQ(Eval("#states.defaults"), "3");
    EXPECT_EQ(Eval("states.defaults[1].node.sceneObject.name"), "Y");
    EXPECT_EQ(Eval("states.defaults[3].outLine.sceneObject.name"), "X");

    // A new state written back: X green, Y left out and so hidden.
    Lua("local list = states.states\n"
        "list[#list + 1] = {name = 'C', uiRawImages = {{rawImage = list[1].uiRawImages[1].rawImage,"
        " color = Orrin.Color(0, 1, 0, 1)}}}\n"
        "states.states = list\n"
        "states:SetState('C')");
    EXPECT_FLOAT_EQ(x->color().g, 1.0f);
    EXPECT_FALSE(y->activeSelf());
    EXPECT_FALSE(outline->enabled());

    // A managed set without Y leaves Y as it is.
    Lua("states:SetState('A'); states.defaults = {states.defaults[2]}; states:SetState('C')");
    EXPECT_TRUE(y->activeSelf());

    Lua("ok, err = pcall(function() states.defaults = {{enable = true}} end)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("err").find("names its component"), std::string::npos);
    Lua("ok, err = pcall(function() states.states = {{name = 'D', nodes = {{node = 5}}}} end)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_EQ(Eval("#states.states"), "5") << "a refused list changes nothing";
    Lua("ok, err = pcall(function() states.states = {{name = 'D', uiTexts = {7}}} end)");
    EXPECT_NE(Eval("err").find("state field 'uiTexts' element 1 has the wrong type (number)"),
              std::string::npos)
        << Eval("err");
}

TEST_F(UIStateTest, AHookThatReplacesTheStatesDuringASwitchDoesNotCutTheSwitchShort) {
    // B hides Y; switching to A turns Y on first (nodes come first), and Y's hook then swaps
    // the whole list while A's raw image record is still to be written.
    auto* hook = &y->AddComponent<EnableHook>();
    hook->onEnable = [this] { Lua("states.states = {{name = 'Z'}}"); };
    Lua("states:SetState('A')");
    EXPECT_TRUE(y->activeSelf());
    EXPECT_FLOAT_EQ(x->color().r, 1.0f) << "the rest of A is written";
    EXPECT_EQ(Eval("#states.states .. states.states[1].name"), "1Z");
    hook->onEnable = nullptr;
}

TEST_F(UIStateTest, NoneAndGoneSurviveAListReadAndWrittenBack) {
    // The authored records give X no texture; X shows one now. A list read and written back
    // must still clear it when its state is applied.
    Lua("states.sceneObject.transform:Find('X'):GetComponent(Orrin.UI.RawImage).texture = "
        "Orrin.Texture2D(2, 2)");
    ASSERT_NE(x->texture(), nullptr);
    EXPECT_EQ(Eval("tostring(states.states[1].uiRawImages[1].texture)"), "false");
    Lua("states.states = states.states; states.defaults = states.defaults");
    Lua("states:SetState('A')");
    EXPECT_EQ(x->texture(), nullptr);

    // Y's node goes; the lists that still name it are read and written back unchanged.
    Lua("Orrin.Object.DestroyImmediate(states:GetNode('Y').sceneObject)");
    EXPECT_EQ(Eval("tostring(states.defaults[1].node) .. tostring(states.states[1].nodes[1].node)"),
              "falsefalse");
    Lua("states.defaults = states.defaults; states.states = states.states");
    EXPECT_EQ(Eval("#states.defaults .. #states.states[1].nodes"), "31");
    Lua("states:SetState('B'); states:SetState('A')");
    EXPECT_FLOAT_EQ(x->color().r, 1.0f);
}

}  // namespace
}  // namespace Dorva::Testing
