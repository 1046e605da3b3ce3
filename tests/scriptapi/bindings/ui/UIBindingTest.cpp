// The toolkit as scripts reach it after the whole binding pass: callbacks through the delegate
// bridge, event data that dies with its event, records by value, and every member called with
// values of the wrong kind.
#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

class UIBindingTest : public Dorva::Testing::BindingsFixture {
protected:
    // The globals made here outlive the chunk, so each test's own chunks build on them. `canvas`
    // is the scene object, not its component. Child works on the rect transform that AddComponent
    // returns; passing false to SetParent keeps its local layout values instead of its place in
    // the world.
    UIBindingTest() {
        Run(R"(
            UI, ES = Orrin.UI, Orrin.EventSystems
            canvas = Orrin.SceneObject('Canvas')
            canvas:AddComponent(UI.Canvas)
            function Child(name)
                local o = Orrin.SceneObject(name)
                o:AddComponent(Orrin.RectTransform):SetParent(canvas.transform, false)
                return o
            end
        )");
    }
};

// The count adds up as two calls from the first Invoke and one from the second, since
// RemoveListener takes away a single registration. To find it, the bridge must recognise the same
// Lua function when it comes back.
TEST_F(UIBindingTest, AListenerAddedTwiceRunsTwiceAndTheSameFunctionRemovesIt) {
    Run(R"(
        button = Child('Button'):AddComponent(UI.Button)
        clicks = 0
        local function count() clicks = clicks + 1 end
        button.onClick:AddListener(count)
        button.onClick:AddListener(count)
        button.onClick:Invoke()
        button.onClick:RemoveListener(count)
        button.onClick:Invoke()
        slider = Child('Slider'):AddComponent(UI.Slider)
        slider.onValueChanged:AddListener(function(v) seen = v end)
        slider.value = 0.25
        slider:SetValueWithoutNotify(0.75)
    )");
    EXPECT_EQ(Eval<long long>("clicks"), 3);
    // SetValueWithoutNotify moved the slider to 0.75 without telling the listener, so the value
    // heard is still the earlier one.
    EXPECT_EQ(Eval<double>("seen"), 0.25);
    EXPECT_EQ(Eval<long long>("button.onClick:GetListenerCount()"), 1);
    // A listener of another kind is refused with a clear text.
    EXPECT_NE(ErrorOf("slider.onValueChanged:AddListener(42)").find("function"), std::string::npos);
}

// Two lifetimes are set side by side. Data that the script makes stays readable for as long as the
// script holds it, even after a collection, because `kept` is a global. Data that the event system
// makes is gone after its event, and the reference left in the script must answer with an error,
// not with stale memory.
TEST_F(UIBindingTest, EventDataLivesAsLongAsItsMakerAndRecordsCrossByValue) {
    Run(R"(
        local target = Child('Target')
        target:AddComponent(UI.Image)
        local entry = ES.EventTrigger.Entry()
        entry.eventID = ES.EventTriggerType.Submit
        entry.callback:AddListener(function(data) kept = data; used = data.used end)
        target:AddComponent(ES.EventTrigger).triggers = {entry}
        submitted = ES.ExecuteEvents.Execute(target, ES.BaseEventData(), ES.ExecuteEvents.submitHandler)
        collectgarbage()
    )");
    EXPECT_TRUE(Eval<bool>("submitted"));
    // `used` was copied inside the callback, so this is the state during the event; the next line
    // reads the same data afterwards.
    EXPECT_FALSE(Eval<bool>("used"));
    EXPECT_TRUE(Eval<bool>("kept ~= nil and not kept.used"));
    // Data the event system makes for one event dies with it, however long a script keeps it.
    Run(R"(
        local system = Orrin.SceneObject('EventSystem')
        events = system:AddComponent(ES.EventSystem)
        system:AddComponent(ES.StandaloneInputModule)
        local selected = Child('Selected')
        local entry = ES.EventTrigger.Entry()
        entry.eventID = ES.EventTriggerType.UpdateSelected
        entry.callback:AddListener(function(data) updated = data end)
        selected:AddComponent(ES.EventTrigger).triggers = {entry}
        events:SetSelectedGameObject(selected)
    )");
    // The input module sends UpdateSelected to the selected object while frames run, so nothing
    // reaches the listener before this.
    Frames(2);
    // The script's reference isn't turned into nil when the data dies; only its use is refused.
    EXPECT_TRUE(Eval<bool>("updated ~= nil"));
    EXPECT_NE(ErrorOf("return updated.used").find("destroyed"), std::string::npos);
    Run(R"(
        local field = Child('Field'):AddComponent(UI.InputField)
        pointer = ES.PointerEventData()
        pointer.position = Orrin.Vector2(3, 4)
        ok = ES.ExecuteEvents.Execute(field.sceneObject, pointer, ES.ExecuteEvents.pointerClickHandler)
    )");
    // The nested read goes through the vector the event data returns, so the position has crossed
    // in both directions.
    EXPECT_EQ(Eval<double>("pointer.position.y"), 4.0);
    // A click handler takes pointer data. The plain base record has to be turned down before the
    // handler could treat it as the larger type.
    EXPECT_NE(ErrorOf("ES.ExecuteEvents.Execute(canvas, ES.BaseEventData(), "
                      "ES.ExecuteEvents.pointerClickHandler)")
                  .find("pointer event data"),
              std::string::npos);
    // 99 matches no handler, and must be refused, not used to look one up.
    EXPECT_NE(ErrorOf("ES.ExecuteEvents.Execute(canvas, pointer, 99)").find("handler"),
              std::string::npos);

    // A colour block read from a control is a copy: it changes the control once written back.
    Run(R"(
        toggle = Child('Toggle'):AddComponent(UI.Toggle)
        local colors = toggle.colors
        colors.normalColor = Orrin.Color(1, 0, 0, 1)
        before = toggle.colors.normalColor.g
        toggle.colors = colors
    )");
    // Green was read back after the local copy had changed but before it was written, so it is
    // still the default 1.
    EXPECT_EQ(Eval<double>("before"), 1.0);
    EXPECT_EQ(Eval<double>("toggle.colors.normalColor.g"), 0.0);
}

// The box is 40 by 20 about its centre, so its corners run from (-20, -10) to (20, 10). Entry 1 is
// the bottom left and entry 3 the top right. Corners are relative to the pivot, so the anchored
// offset of 5 doesn't show in them.
TEST_F(UIBindingTest, RectTransformsAnswerCornersIntoANewOrAGivenArray) {
    Run(R"(
        rect = Child('Box').transform
        rect.anchorMin = Orrin.Vector2(0.5, 0.5)
        rect.anchorMax = Orrin.Vector2(0.5, 0.5)
        rect:SetSizeDelta(40, 20)
        rect:SetAnchoredPosition(5, 0)
        local fresh = rect:GetLocalCorners()
        given = {}
        same = rect:GetLocalCorners(given) == given
        lowX, highY, count = fresh[1].x, given[3].y, #given
    )");
    EXPECT_TRUE(Eval<bool>("same"));
    EXPECT_EQ(Eval<double>("lowX"), -20.0);
    EXPECT_EQ(Eval<double>("highY"), 10.0);
    // The array the script passed in was empty and is filled to four entries; `same` shows that it
    // is also the one returned.
    EXPECT_EQ(Eval<long long>("count"), 4);
    // With both anchors at the parent's centre, the local x is the anchored offset itself.
    EXPECT_EQ(Eval<double>("select(1, rect:GetLocalPosition())"), 5.0);
    // Layout values cross as plain numbers, two for flat ones, and their vector forms are gone.
    EXPECT_TRUE(
        Eval<bool>("select('#', rect:GetSizeDelta()) == 2 and "
                   "select(2, rect:GetSizeDelta()) == 20"));
    EXPECT_TRUE(Eval<bool>("rect.sizeDelta == nil and rect.anchoredPosition == nil"));
    EXPECT_TRUE(Eval<bool>("select('#', rect:GetAnchoredPosition3D()) == 3"));
    // The script component has no layout of its own: what it sets must appear on the rect
    // transform of its object, and the anchored x it reads is the 5 set earlier.
    Run("script = rect.sceneObject:AddComponent(Orrin.ScriptComponent); script:SetSizeDelta(8, 6)");
    EXPECT_TRUE(
        Eval<bool>("select(1, rect:GetSizeDelta()) == 8 and "
                   "select(1, script:GetAnchoredPosition()) == 5"));
    // A plain object's transform is asked for once; a second rect transform is refused.
    EXPECT_NE(ErrorOf("rect.sceneObject:AddComponent(Orrin.RectTransform)").find("one transform"),
              std::string::npos);
    EXPECT_EQ(Eval<long long>("Orrin.RectTransform.Edge.Bottom"), 3);
    EXPECT_EQ(Eval<long long>("UI.Image.FillMethod.Radial360"), 4);
    Run("Child('Shown'):AddComponent(UI.Image)");
    // Of the children made in this test only 'Shown' carries a graphic, which makes the count
    // exactly one. No canvas gives an empty list, not an error.
    EXPECT_EQ(
        Eval<long long>("#UI.GraphicRegistry.GetGraphicsForCanvas(canvas:GetComponent(UI.Canvas))"),
        1);
    EXPECT_EQ(Eval<long long>("#UI.GraphicRegistry.GetGraphicsForCanvas(nil)"), 0);
}

// Throws 19 unsuitable values at constructors, class functions, methods and properties, alone and
// repeated. Among them are NaN, infinity, 2^31 and 2^63, each one past the largest signed integer
// of its width, tables of mixed content and a destroyed object. `pcall` discards every script
// error, so an error counts as a good answer, and what would fail the test is a crash. `__gc` and
// `Destroy` are skipped because calling them would end the sample while the loops still use it.
TEST_F(UIBindingTest, NoArgumentReachesUndefinedBehaviour) {
    Run(R"(
        local dead = Child('dead'); Orrin.Object.DestroyImmediate(dead)
        local bad = {1.5, -1, 2^31, 2^63, -2^63, 0/0, 1/0, 'x', '', {}, {1, 'a'}, {'a', 2}, io.stdout,
                     dead, true, Orrin.Vector3(0/0, 1, 2), Orrin.Vector2(1e30, -1e30),
                     Orrin.Color(0/0, 2, -1, 1), function() end}
        local kinds = {UI.Image, UI.RawImage, UI.Text, UI.Button, UI.Toggle, UI.ToggleGroup,
                       UI.Slider, UI.Scrollbar, UI.ScrollRect, UI.Dropdown, UI.InputField, UI.Mask,
                       UI.RectMask2D, UI.GraphicRaycaster, UI.CanvasScaler, UI.ContentSizeFitter,
                       UI.AspectRatioFitter, UI.HorizontalLayoutGroup, UI.GridLayoutGroup,
                       UI.LayoutElement, UI.Shadow, UI.Outline, UI.PositionAsUV1, UI.CanvasGroup,
                       ES.EventSystem, ES.StandaloneInputModule, ES.EventTrigger}
        local samples = {canvas:GetComponent(UI.Canvas), canvas.transform, ES.PointerEventData(),
                         ES.AxisEventData(), ES.BaseEventData(), ES.RaycastResult(),
                         ES.EventTrigger.Entry(), UI.ColorBlock(), UI.Navigation(),
                         UI.SpriteState(), UI.AnimationTriggers(), UI.RectOffset(),
                         UI.Dropdown.OptionData('a'), UI.VertexHelper()}
        for _, kind in ipairs(kinds) do
            samples[#samples + 1] = Child('of kind'):AddComponent(kind)
        end
        local classes = {UI.LayoutRebuilder, UI.LayoutUtility, UI.CanvasUpdateRegistry,
                         ES.ExecuteEvents, Orrin.RectTransformUtility, Orrin.Font, UI.ColorBlock,
                         UI.RectOffset, UI.Dropdown.OptionData, ES.PointerEventData}
        calls = 0
        local function try(f, ...) calls = calls + 1 pcall(f, ...) end
        for _, class in ipairs(classes) do
            for _, b in ipairs(bad) do try(class, b) try(class, b, b, b, b) end
            for _, f in pairs(class) do
                if type(f) == 'function' then
                    try(f)
                    for _, b in ipairs(bad) do try(f, b) try(f, b, b) try(f, b, b, b) end
                end
            end
        end
        for _, sample in ipairs(samples) do
            for name, member in pairs(debug.getmetatable(sample)) do
                if type(name) == 'string' and name ~= '__gc' and name ~= 'Destroy' then
                    for _, b in ipairs(bad) do
                        if type(member) == 'function' then
                            try(member, sample, b) try(member, sample, b, b, b, b) try(member, b, sample)
                        else
                            try(function() sample[name] = b end)
                            try(function() return sample[name] end)
                        end
                    end
                end
            end
        end
    )");
    // Guards against loops that find nothing to call. A method costs 57 calls (19 values in three
    // argument shapes) and a property 38, so a few dozen samples pass this easily, while empty
    // metatables would not.
    EXPECT_GT(Eval<long long>("calls"), 5000);
    Frames(2);  // the toolkit's frame runs over whatever the calls left
    // A script validator that answers nothing is reported at each character, as it should be.
    for (std::size_t i = 0; i < logged().size(); ++i) {
        // One expectation per logged message, since the number of messages depends on what the
        // calls above happened to set.
        ExpectLogged("");
    }
}

}  // namespace
