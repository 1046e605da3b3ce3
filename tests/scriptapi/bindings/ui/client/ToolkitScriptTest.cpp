// The toolkit as a game's scripts drive it in the real client: a copied look, clipping queries,
// option lists, keyboards that follow the content, physical canvas units, the input a module
// reads, sprites with flat colliders that take taps, rectangles that tell of a new size, and the
// text library's label with its links and font assets.
#include "host/platform/Input.h"
#include "host/platform/Screen.h"
#include "scriptapi/registries/BindEngineUI.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entry script builds one canvas with a raycaster and one event system, and the tests add
// controls to them. `canvas` is the component and `canvasObject` its scene object; `events` is a
// scene object too, so its event system has to be fetched from it.
class ToolkitScriptTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        // The entry is set before Boot, and StartScripts comes last, so the globals exist when a
        // test's first chunk runs. Child puts both anchors and the pivot at the bottom left. That
        // makes x and y the offset from the parent's corner, and makes the size delta the true
        // size, 100 by 100 unless given.
        SetEntry(R"(
            UI, ES = Orrin.UI, Orrin.EventSystems
            canvasObject = Orrin.SceneObject('Canvas')
            canvas = canvasObject:AddComponent(UI.Canvas)
            canvasObject:AddComponent(UI.GraphicRaycaster)
            events = Orrin.SceneObject('EventSystem')
            events:AddComponent(ES.EventSystem)
            module = events:AddComponent(ES.StandaloneInputModule)
            function Child(name, parent, x, y, w, h)
                local o = Orrin.SceneObject(name)
                local r = o:AddComponent(Orrin.RectTransform)
                r:SetParent((parent or canvasObject).transform, false)
                r.anchorMin = Orrin.Vector2(0, 0)
                r.anchorMax = Orrin.Vector2(0, 0)
                r.pivot = Orrin.Vector2(0, 0)
                r:SetAnchoredPosition(x or 0, y or 0)
                r:SetSizeDelta(w or 100, h or 100)
                return o
            end
        )");
        Boot();
        StartScripts();
    }
};

// `b` starts with the default look, so each value it shares with `a` afterwards must have come
// through the one assignment of fontData.
TEST_F(ToolkitScriptTest, ALabelsFontDataCopiesItsWholeLookToAnother) {
    Lua(R"(
        a = Child('A'):AddComponent(UI.Text)
        b = Child('B'):AddComponent(UI.Text)
        a.text, b.text = 'Hello', 'Hello'
        a.fontSize = 30
        a.alignment = Orrin.TextAnchor.MiddleCenter
        a.horizontalOverflow = Orrin.HorizontalWrapMode.Overflow
        b.fontData = a.fontData
        d = UI.FontData.defaultFontData
    )");
    EXPECT_EQ(EvalInt("b.fontSize"), 30);
    EXPECT_EQ(Eval("b.alignment == Orrin.TextAnchor.MiddleCenter"), "true");
    EXPECT_EQ(Eval("b.horizontalOverflow == Orrin.HorizontalWrapMode.Overflow"), "true");
    // The texts are equal, so equal widths mean that size and font were both taken over for
    // measuring, not merely stored.
    EXPECT_EQ(Eval("b.preferredWidth == a.preferredWidth"), "true");
    EXPECT_EQ(Eval("d.fontSize .. ' ' .. tostring(d.richText) .. ' ' .. tostring(d.font ~= nil)"),
              "14 true true");
    // A new record is a usable look: given to a label, it leaves the label a font to draw with.
    Lua("b.fontData = UI.FontData()");
    // The assignment replaces the 30 taken from `a` with the new record's own 14.
    EXPECT_EQ(Eval("tostring(b.font ~= nil) .. ' ' .. b.fontSize"), "true 14");
}

TEST_F(ToolkitScriptTest, TheToolkitsRegistryHoldsItsKindsAndTheEnginesTheRest) {
    // An exact count: adding or removing a binding in this list has to be matched here.
    EXPECT_EQ(Dorva::BindEngineUI::GetBindList().size(), 110u);
    // Moved to the engine's list, still there for scripts: the layout groups' padding and the
    // on-screen keyboard's types. Added: the label tracker and the rectangle clipper.
    Lua(R"(
        pad = UI.RectOffset(1, 2, 3, 4)
        group = Child('Group'):AddComponent(UI.VerticalLayoutGroup)
        group.padding = pad
        label = Child('Label'):AddComponent(UI.Text)
        tracked = UI.FontUpdateTracker.IsTracked(label)
        UI.FontUpdateTracker.UntrackText(label)
        untracked = UI.FontUpdateTracker.IsTracked(label)
        box = Child('Box', nil, 10, 20, 30, 40):GetComponent(Orrin.RectTransform)
        area = UI.RectangularVertexClipper.GetCanvasRect(box, canvas)
        ok, err = pcall(UI.RectangularVertexClipper.GetCanvasRect, nil, canvas)
    )");
    // Left is 1 and bottom is 4, which fixes the constructor's order with left first and bottom
    // last. The text "5" without a fraction shows that the values are integers.
    EXPECT_EQ(Eval("group.padding.left + group.padding.bottom"), "5");
    EXPECT_EQ(Eval("type(Orrin.TouchScreenKeyboardType.NumberPad)"), "number");
    // The label was tracked without the script asking, as it was added; untracking it by hand then
    // takes effect at once.
    EXPECT_EQ(Eval("tostring(tracked) .. ' ' .. tostring(untracked)"), "true false");
    EXPECT_EQ(Eval("area.width .. 'x' .. area.height"), "30.0x40.0");
    // The missing rectangle raises a script error that pcall can catch.
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_EQ(Eval("UI.Selectable.SelectionState"), "nil");
}

// The child's anchors stretch across its parent, so its width is the parent's width plus its own
// size delta. The anchors are set before the listener is added, which keeps that first change out
// of `heard`.
TEST_F(ToolkitScriptTest, ARectangleTellsItsListenersWhenItOrItsParentChangesSize) {
    Lua(R"(
        parent = Child('Parent'):GetComponent(Orrin.RectTransform)
        child = Child('Child', parent.sceneObject):GetComponent(Orrin.RectTransform)
        child.anchorMin, child.anchorMax = Orrin.Vector2(0, 0), Orrin.Vector2(1, 1)
        heard = {}
        child.onDimensionsChanged:AddListener(function()
            heard[#heard + 1] = child.rect.width
        end)
        child:SetSizeDelta(-20, 0)
        parent:SetSizeDelta(300, 100)
        parent:SetAnchoredPosition(7, 7)  -- a move changes no size below
    )");
    // 100 - 20 = 80 after the child's own change, then 300 - 20 = 280 after the parent's. The move
    // adds no third entry.
    EXPECT_EQ(Eval("table.concat(heard, ' ')"), "80.0 280.0");
    // A listener's error is logged and the layout goes on.
    ExpectLogged("rect listener failed");
    // The expectation above has to stand before this chunk, as the error is raised while
    // SetSizeDelta runs. The earlier listener is still attached.
    Lua(R"(
        child.onDimensionsChanged:AddListener(function() error('rect listener failed') end)
        parent:SetSizeDelta(200, 100)
    )");
    // 200 - 20: the new width was applied although a listener failed.
    EXPECT_EQ(Eval("child.rect.width"), "180.0");
}

// Nested as outer, inner, stencil, leaf. The inner mask starts at (50, 50) inside a 100 by 100
// outer one, so what both let through is a 50 by 50 square. The stencil mask is of another kind
// and counts for the depth query, not among the rectangle masks.
TEST_F(ToolkitScriptTest, ClippingQueriesAnswerAsTheCanvasClips) {
    Lua(R"(
        outer = Child('Outer', nil, 0, 0, 100, 100)
        outerMask = outer:AddComponent(UI.RectMask2D)
        inner = Child('Inner', outer, 50, 50, 100, 100)
        innerMask = inner:AddComponent(UI.RectMask2D)
        stencil = Child('Stencil', inner, 0, 0, 10, 10)
        stencil:AddComponent(UI.Image)
        stencil:AddComponent(UI.Mask)
        leaf = Child('Leaf', stencil, 0, 0, 5, 5):AddComponent(UI.Image)
        masks = UI.MaskUtilities.GetRectMasksForClip(innerMask)
        area, valid = UI.Clipping.FindCullAndClipWorldRect(masks)
        apart, apartValid = UI.Clipping.FindCullAndClipWorldRect({})
        overlap = UI.Clipping.RectIntersect(Orrin.Rect(0, 0, 10, 10), Orrin.Rect(5, 5, 10, 10))
    )");
    EXPECT_EQ(EvalInt("#masks"), 2);
    // The list runs outwards, starting with the mask that was asked about.
    EXPECT_EQ(Eval("masks[1] == innerMask and masks[2] == outerMask"), "true");
    EXPECT_EQ(Eval("valid"), "true");
    // With no masks there is no clip area, and the second result is what tells a caller so.
    EXPECT_EQ(Eval("apartValid"), "false");
    // The canvas is centred on the screen: only the size of the overlap is fixed here.
    EXPECT_EQ(Eval("area.width .. 'x' .. area.height"), "50.0x50.0");
    // Spans 0 to 10 and 5 to 15 share 5 to 10: start 5, width 5.
    EXPECT_EQ(Eval("overlap.x .. ' ' .. overlap.width"), "5.0 5.0");
    // The answer is the nearest rectangle mask above the leaf, passing over the stencil between
    // them.
    EXPECT_EQ(Eval("UI.MaskUtilities.GetRectMaskForClippable(leaf) == innerMask"), "true");
    // One stencil mask lies between the leaf and the canvas object given as the stop.
    EXPECT_EQ(EvalInt("UI.MaskUtilities.GetStencilDepth(leaf.transform, canvasObject.transform)"),
              1);
    EXPECT_EQ(Eval("UI.MaskUtilities.IsDescendantOrSelf(outer.transform, leaf.transform)"), "true");
    EXPECT_EQ(Eval("UI.MaskUtilities.FindRootSortOverrideCanvas(leaf.transform) == "
                   "canvasObject.transform"),
              "true");
    // Both rectangle masks clip in the canvas update; a disabled one leaves the pass.
    EXPECT_EQ(EvalInt("UI.ClipperRegistry.count"), 2);
    // Calling Cull directly works out the clip rectangles without waiting for a frame.
    Lua("UI.ClipperRegistry.Cull()");
    EXPECT_EQ(Eval("innerMask.clipRectValid"), "true");
    EXPECT_EQ(Eval("innerMask.clipRect.width .. 'x' .. innerMask.clipRect.height"), "50.0x50.0");
    Lua("innerMask.enabled = false");
    EXPECT_EQ(EvalInt("UI.ClipperRegistry.count"), 1);
    // Disabling also drops the rectangle computed a moment ago, so nothing keeps clipping to an
    // old area.
    EXPECT_EQ(Eval("innerMask.clipRectValid"), "false");
}

// The order in the chunk matters: the input and keyboard types that Pin chose are saved before the
// keyboard is changed by hand, because that change turns the content type into Custom.
TEST_F(ToolkitScriptTest, OptionListsKeyboardsAndPhysicalUnits) {
    Lua(R"(
        dropdown = Child('Dropdown'):AddComponent(UI.Dropdown)
        list = UI.Dropdown.OptionDataList({UI.Dropdown.OptionData('中文'), UI.Dropdown.OptionData('English')})
        dropdown:AddOptions(list)
        field = Child('Field'):AddComponent(UI.InputField)
        field.textComponent = Child('Label', field.sceneObject):AddComponent(UI.Text)
        field.contentType = UI.InputField.ContentType.Pin
        field.text = '1234'
        pinInput, pinKeyboard = field.inputType, field.keyboardType
        field.keyboardType = Orrin.TouchScreenKeyboardType.PhonePad
    )");
    EXPECT_EQ(EvalInt("#dropdown.options"), 2);
    EXPECT_EQ(Eval("dropdown.options[2].text"), "English");
    EXPECT_EQ(Eval("pinInput == UI.InputField.InputType.Password"), "true");
    EXPECT_EQ(Eval("pinKeyboard == Orrin.TouchScreenKeyboardType.NumberPad"), "true");
    // The field keeps '1234', while its label is given one star for each character.
    EXPECT_EQ(Eval("field.textComponent.text"), "****");
    EXPECT_EQ(Eval("field.contentType == UI.InputField.ContentType.Custom"), "true");

    // A physical unit: one canvas unit is an inch, a centimetre or a point of the screen.
    Lua(R"(
        scaler = canvasObject:AddComponent(UI.CanvasScaler)
        scaler.uiScaleMode = UI.CanvasScaler.ScaleMode.ConstantPhysicalSize
        scaler.fallbackScreenDPI = 144
    )");
    // The fallback counts only where the screen reports no density, so the test follows the same
    // choice and holds on either kind of machine.
    const float dpi = Orrin::Screen::dpi() > 0 ? Orrin::Screen::dpi() : 144.0f;
    struct Case {
        const char* unit;
        // How many of the unit make an inch.
        float perInch;
    };
    for (Case c : {Case{"Inches", 1.0f}, Case{"Centimeters", 2.54f}, Case{"Points", 72.0f}}) {
        Lua(std::string("scaler.physicalUnit = UI.CanvasScaler.Unit.") + c.unit);
        Frames(1);
        // At 144 dots per inch the factors are 144 for inches, 144 / 2.54 = 56.69 for centimetres
        // and 144 / 72 = 2 for points. A frame has to pass first, as the scaler applies a new unit
        // when it updates.
        EXPECT_NEAR(std::stof(Eval("canvas.scaleFactor")), dpi / c.perInch, 1e-3) << c.unit;
    }
}

// The coin stands five units straight ahead of the camera, so it appears at the centre of the
// screen whatever the screen's size.
TEST_F(ToolkitScriptTest, ASpriteWithAFlatColliderTakesTapsThroughThe2DRaycaster) {
    Lua(R"(
        eye = Orrin.SceneObject('Eye')
        camera = eye:AddComponent(Orrin.Camera)
        eye:AddComponent(ES.Physics2DRaycaster)
        coin = Orrin.SceneObject('Coin')
        coin.transform.position = Orrin.Vector3(0, 0, 5)
        coin:AddComponent(Orrin.BoxCollider2D)
        taps = 0
        local entry = ES.EventTrigger.Entry()
        entry.eventID = ES.EventTriggerType.PointerClick
        entry.callback:AddListener(function(data) taps = taps + 1 end)
        coin:AddComponent(ES.EventTrigger).triggers = {entry}
    )");
    Frames(1);
    // The canvas's graphic raycaster from the entry script and the one on the camera.
    EXPECT_EQ(EvalInt("#ES.RaycasterManager.GetRaycasters()"), 2);
    const float w = static_cast<float>(Orrin::Screen::width());
    const float h = static_cast<float>(Orrin::Screen::height());
    Tap({w / 2, h / 2});
    Tap({w / 8, h / 8});  // beside the coin
    // The centre tap counts; the one at an eighth of the width and height must miss the collider.
    EXPECT_EQ(EvalInt("taps"), 1);
    // The module reads its pointers through a plain input made at first use.
    Orrin::Input::PressTouch(3, {w / 2, h / 2});
    Frames(1);
    EXPECT_EQ(EvalInt("module.input.touchCount"), 1);
    EXPECT_EQ(Eval("module.inputOverride == nil"), "true");
    // Ends the touch and runs a frame, so the module sees the release too.
    Orrin::Input::ReleaseTouch(3, {w / 2, h / 2});
    Frames(1);
}

// The first link has a quoted id and the second a bare one; both forms must parse. The tags are
// stripped from what is shown, and positions count in the shown text, which is why 'Shop' starts
// at 0 with length 4.
TEST_F(ToolkitScriptTest, TheTextLibrarysLabelKeepsItsLinksAndFindsTheOneUnderAPointer) {
    Lua(R"(
        T = Orrin.Text
        asset = T.FontAsset.CreateFontAsset(Orrin.Font.GetDefault())
        label = Child('Label', nil, 0, 0, 400, 60):AddComponent(T.TextLabel)
        label.fontAsset = asset
        label.fontSize = 30
        label.text = '<link="shop">Shop</link> now, <link=bag>bag</link>'
        first = label.linkInfo[1]
        hasLatin = asset:HasCharacter('A')
        all, missing = asset:HasCharacters('A中B', false)
    )");
    EXPECT_EQ(Eval("label.shownText"), "Shop now, bag");
    EXPECT_EQ(EvalInt("label.linkCount"), 2);
    EXPECT_EQ(Eval("first:GetLinkID() .. ' ' .. first:GetLinkText() .. ' ' .. "
                   "first.linkTextfirstCharacterIndex .. ' ' .. first.linkTextLength"),
              "shop Shop 0 4");
    EXPECT_EQ(Eval("label.linkInfo[2]:GetLinkID()"), "bag");
    EXPECT_EQ(Eval("hasLatin"), "true");
    // The first result says whether all characters were found, and the second holds those that
    // were not.
    EXPECT_EQ(Eval("tostring(all) .. ' ' .. missing"), "false 中");
    Frames(1);
    // Links are numbered from 0 here and -1 means none, although the script's linkInfo array
    // starts at 1: result 0 is linkInfo[1].
    EXPECT_EQ(EvalInt("T.TextUtilities.FindIntersectingLink(label, Orrin.Vector2(12, 45), nil)"),
              0);
    EXPECT_EQ(EvalInt("T.TextUtilities.FindIntersectingLink(label, Orrin.Vector2(390, 5), nil)"),
              -1);
    // The layout records: a character per 16-bit unit, a line per line, the links.
    Lua(R"(
        info = label.textInfo
        label.verticalOverflow = Orrin.VerticalWrapMode.Overflow
        label.text = 'ab\n中😀'
        two = label.textInfo
    )");
    // `info` was taken before the text changed and still describes 'Shop now, bag' with its 13
    // characters, so the record is a snapshot.
    EXPECT_EQ(Eval("info.characterCount .. ' ' .. info.lineCount .. ' ' .. info.linkCount"),
              "13 1 2");
    EXPECT_EQ(Eval("info.characterInfo[1].character .. info.characterInfo[13].character"), "Sg");
    EXPECT_EQ(Eval("info.lineInfo[1].characterCount"), "13");
    EXPECT_EQ(Eval("info.characterInfo[2].origin.x > info.characterInfo[1].origin.x"), "true");
    // a, b, the line break and 中 take one unit each and the emoji two, which makes six.
    EXPECT_EQ(Eval("two.characterCount .. ' ' .. two.lineCount"), "6 2");
    EXPECT_EQ(Eval("two.lineInfo[2].firstCharacterIndex .. ' ' .. two.characterInfo[4].lineNumber"),
              "3 1");
    // The whole emoji sits in the entry of its first unit and the second unit's entry is empty, so
    // joining the entries gives the text back without a doubled character.
    EXPECT_EQ(Eval("two.characterInfo[5].character .. '|' .. two.characterInfo[6].character"),
              "😀|");
    // The world-space text lays out the same glyphs into a mesh of its own.
    Lua(R"(
        sign = Orrin.SceneObject('Sign'):AddComponent(Orrin.TextMesh)
        sign.text = 'Hi'
        before = sign.mesh.vertexCount
        sign.text = 'Hello'
    )");
    EXPECT_GT(EvalInt("before"), 0);
    EXPECT_GT(EvalInt("sign.mesh.vertexCount"), EvalInt("before"));
    // Unbalanced tags leave the text as written, with no links.
    Lua("label.text = '<link=x>open'");
    EXPECT_EQ(EvalInt("label.linkCount"), 0);
}

}  // namespace

namespace {

// Each listener writes its name and arguments into `heard`, so a single string checks the events,
// their order and what they carry. The selection events give the text, the anchor and the focus.
TEST_F(ToolkitScriptTest, TheTextLibrarysInputFieldTellsOfSelectionAndFocus) {
    Lua(R"(
        T = Orrin.Text
        box = Child('Field', nil, 10, 10, 300, 40)
        box:AddComponent(UI.Image)
        field = box:AddComponent(T.TextInputField)
        label = Child('Label', box, 0, 0, 300, 40):AddComponent(T.TextLabel)
        field.textComponent = label
        field.pointSize = 24.4
        heard = {}
        local function note(what) return function(...) heard[#heard + 1] = what .. ':' .. table.concat({...}, ',') end end
        field.onSelect:AddListener(note('select'))
        field.onDeselect:AddListener(note('deselect'))
        field.onTextSelection:AddListener(note('selection'))
        field.onEndTextSelection:AddListener(note('end'))
        field.text = 'hello'
        field:Select()
        field:ActivateInputField()
        field.selectionAnchorPosition = 1
        field.selectionFocusPosition = 3
    )");
    // The size asked for was 24.4. Field and label both end on the whole number.
    EXPECT_EQ(EvalInt("label.fontSize"), 24);
    EXPECT_EQ(Eval("field.pointSize"), "24.0");
    EXPECT_EQ(Eval("getmetatable(field.onTextSelection) ~= nil"), "true");
    // Anchor and focus were set separately before this frame, yet one selection event reports them
    // both as 1,3.
    Frames(1);
    // Putting the caret at 5 collapses the selection. The event for its end still carries the
    // range that was lost, not the new caret.
    Lua("field.caretPosition = 5");
    Frames(1);
    // Clearing the event system's selection is what takes the focus away, and deselect is heard
    // without another frame.
    Lua("events:GetComponent(ES.EventSystem):SetSelectedGameObject(nil)");
    EXPECT_EQ(Eval("table.concat(heard, ' ')"),
              "select:hello selection:hello,1,3 end:hello,1,3 deselect:hello");
    Lua("field.contentType = T.TextInputField.ContentType.Pin");
    // A single content type sets all three: hidden characters, digits and one line.
    EXPECT_EQ(Eval("field.inputType == T.TextInputField.InputType.Password and "
                   "field.characterValidation == T.TextInputField.CharacterValidation.Integer and "
                   "field.lineType == T.TextInputField.LineType.SingleLine"),
              "true");
    // The label is entered for both kinds of rebuild and withdrawn by one call. A missing element
    // is refused with an error.
    Lua("T.TextUpdateManager.RegisterTextElementForGraphicRebuild(label)\n"
        "T.TextUpdateManager.RegisterTextElementForLayoutRebuild(label)\n"
        "T.TextUpdateManager.UnRegisterTextElementForRebuild(label)\n"
        "ok, err = pcall(T.TextUpdateManager.RegisterTextElementForGraphicRebuild, nil)");
    EXPECT_EQ(Eval("ok"), "false");
    // A library label takes the field's font asset; nil leaves it none.
    Lua("field.fontAsset = nil");
    EXPECT_EQ(Eval("tostring(label.fontAsset)"), "nil");
}

}  // namespace
