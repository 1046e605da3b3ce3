/*
 * Drives input fields, a dropdown, an event trigger, a shadow and the ready-made controls with
 * simulated taps, keys and typed text, then checks their values, callbacks and pixels. Each test
 * builds its objects under the root from MakeCanvas and runs Frames so that layout and input are
 * processed before anything is checked. Tap positions are worked out from the positions and sizes
 * given to Child, so moving a control means moving its taps too. Text enters a field by two
 * routes: ProcessText hands it to the field directly, while Input::TypeText goes through the frame
 * and reaches only the field with focus.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Input.h"
#include "host/scene/RecordText.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

#include <string>
#include <vector>

using namespace Orrin;

namespace {

class ControlTest : public UIFixture {
protected:
    // The field covers x 10 to 210 and y 100 to 140, which is why the tests focus it with a tap at
    // (50, 120). A second call on the same root puts another field on the same spot, so a test
    // that taps should make just one.
    InputField& MakeField(SceneObject& root) {
        SceneObject& box = Child(root, "Field", {10, 100}, {200, 40});
        box.AddComponent<Image>();
        auto& field = box.AddComponent<InputField>();
        SceneObject& label = Child(box, "Text", {0, 0}, {200, 40});
        field.setTextComponent(&label.AddComponent<Text>());
        return field;
    }
};

TEST_F(ControlTest, AFieldTakesTypingThroughItsValidationAndLimit) {
    SceneObject& root = MakeCanvas();
    InputField& field = MakeField(root);
    std::vector<std::string> changes;
    field.onValueChanged().AddListener(
        EventListener<std::string>([&](const std::string& s) { changes.push_back(s); }));
    Frames(1);
    Tap({50, 120});
    ASSERT_TRUE(field.isFocused());
    // The caret ends at 3 although the string is five bytes of UTF-8: positions do not count
    // bytes.
    field.ProcessText("ab中");
    EXPECT_EQ(field.text(), "ab中");
    EXPECT_EQ(changes.back(), "ab中");
    EXPECT_EQ(field.textComponent()->text(), "ab中");
    EXPECT_EQ(field.caretPosition(), 3);

    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    // Each row shows what validation drops or changes: a minus is kept only at the start, a second
    // decimal point, a second @ and a doubled dot go, and a name gets capitals at word starts,
    // lower case elsewhere and single spaces.
    for (const Case& c : std::initializer_list<Case>{
             {InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
             {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
             {InputField::ContentType::Alphanumeric, "a b_c9", "abc9"},
             {InputField::ContentType::Name, "jOHN  smith", "John Smith"},
             {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"}}) {
        // The type is set first and the text emptied after it, so nothing kept from the row before
        // affects the rules that look at earlier characters.
        field.setContentType(c.type);
        field.setText("");
        field.ProcessText(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
    }
    // The loop leaves the field with the e-mail rules; the limit is to be tested without them.
    field.setContentType(InputField::ContentType::Standard);
    field.setText("");
    field.setCharacterLimit(3);
    field.ProcessText("abcdef");
    EXPECT_EQ(field.text(), "abc");
    // A script's text goes through the same rules.
    field.setText("wxyz");
    EXPECT_EQ(field.text(), "wxy");
    // Zero means no limit rather than no room, or the two letters expected below could not be
    // entered.
    field.setCharacterLimit(0);
    // A validator answers with the character to insert, and a zero drops it. Here each x vanishes
    // and other characters pass unchanged.
    field.onValidateInput = CharacterValidator(
        [](const std::string&, int, char32_t c) { return c == U'x' ? char32_t{0} : c; });
    field.setText("");
    field.ProcessText("axbx");
    EXPECT_EQ(field.text(), "ab");
}

TEST_F(ControlTest, AnAuthoredPinFieldMasksLikeOneSetFromCode) {
    SceneObject& root = MakeCanvas();
    InputField& field = MakeField(root);
    // Content type 8 is a PIN; the file says nothing of the input type.
    ReadFieldsText(field, R"({"contentType": 8})", "field.json");
    // Reading the record has to apply what the content type implies, just as setContentType would.
    // Otherwise the field would hold the PIN type yet show its digits.
    EXPECT_EQ(field.inputType(), InputField::InputType::Password);
    EXPECT_EQ(field.characterValidation(), InputField::CharacterValidation::Integer);
    field.setText("1234");
    EXPECT_EQ(field.textComponent()->text(), "****");

    // A file naming only the input type and the validation keeps both.
    InputField& plain = MakeField(root);
    // The same number 2 is Password in one enumeration and Decimal in the other. With no content
    // type in the record, reading must not reset these two to some type's defaults.
    ReadFieldsText(plain, R"({"inputType": 2, "characterValidation": 2})", "plain.json");
    EXPECT_EQ(plain.inputType(), InputField::InputType::Password);
    EXPECT_EQ(plain.characterValidation(), InputField::CharacterValidation::Decimal);
}

TEST_F(ControlTest, BackspaceTakesAWholePairAndCompositionShowsUntilCommitted) {
    SceneObject& root = MakeCanvas();
    InputField& field = MakeField(root);
    Frames(1);
    Tap({50, 120});
    field.ProcessText("a\xF0\x9F\x98\x80");  // "a" and an emoji of two units
    // One unit for the letter and two for the emoji. Removing a single unit on Backspace would
    // leave half a pair behind.
    EXPECT_EQ(field.caretPosition(), 3);
    // The key stays down across a frame so that the field sees the press, and the release gets a
    // frame of its own.
    Input::PressKey(KeyCode::Backspace);
    Frames(1);
    Input::ReleaseKey(KeyCode::Backspace);
    Frames(1);
    EXPECT_EQ(field.text(), "a");
    // Text still being composed is shown in the label after the committed text but is not part of
    // the field's value.
    field.SetCompositionString("ni");
    EXPECT_EQ(field.text(), "a");
    EXPECT_EQ(field.textComponent()->text(), "ani");
    // Committing replaces the composition: the label goes from "ani" to "a你", not to "ani你".
    field.ProcessText("你");
    EXPECT_EQ(field.text(), "a你");
    EXPECT_EQ(field.textComponent()->text(), "a你");
    std::string ended;
    field.onEndEdit().AddListener(
        EventListener<std::string>([&](const std::string& s) { ended = s; }));
    // Return ends the edit, which drops the focus and hands the final text to the listener.
    Input::PressKey(KeyCode::Return);
    Frames(1);
    Input::ReleaseKey(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "a你");
}

TEST_F(ControlTest, TheKeyboardsTextReachesOnlyTheFocusedField) {
    SceneObject& root = MakeCanvas();
    InputField& field = MakeField(root);
    Frames(1);
    // Nothing has focus yet, so this text must be discarded, not kept for later. The exact label
    // checked after the tap would show it if it had been held back.
    Input::TypeText("lost");
    Frames(1);
    EXPECT_EQ(field.text(), "");
    Tap({50, 120});
    Input::SetCompositionText("zhong");
    Frames(1);
    EXPECT_EQ(field.textComponent()->text(), "zhong");
    // The composition is cleared before the committed text arrives, as the label must then show
    // the typed text alone.
    Input::SetCompositionText("");
    Input::TypeText("中 b");
    Frames(1);
    EXPECT_EQ(field.text(), "中 b");
    EXPECT_EQ(field.textComponent()->text(), "中 b");
    EXPECT_EQ(field.caretPosition(), 3);
    // From the start, a stretch to the end selects it all; what is typed next replaces it.
    field.MoveTextStart(false);
    EXPECT_EQ(field.caretPosition(), 0);
    field.MoveTextEnd(true);
    EXPECT_EQ(field.selectionAnchorPosition(), 0);
    EXPECT_EQ(field.selectionFocusPosition(), 3);
    Input::TypeText("x");
    Frames(1);
    EXPECT_EQ(field.text(), "x");
}

TEST_F(ControlTest, ADropdownOpensItsListAndTakesTheChoice) {
    SceneObject& root = MakeCanvas();
    SceneObject& box = Child(root, "Dropdown", {10, 150}, {150, 30});
    box.AddComponent<Image>();
    auto& dropdown = box.AddComponent<Dropdown>();
    dropdown.setCaptionText(&Child(box, "Label", {0, 0}, {150, 30}).AddComponent<Text>());
    // The list template: a panel under the box with one item toggle holding a label.
    SceneObject& templ = Child(box, "Template", {0, -100}, {150, 100});
    templ.AddComponent<Image>();
    // The box's lower edge is at y 150 and the template's 100 below it, at 50. This item is 70
    // above that, so it spans 120 to 150 and the second one 90 to 120; the tap on "Green" lands at
    // 105.
    SceneObject& item = Child(templ, "Item", {0, 70}, {150, 30});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    auto& itemLabel = Child(item, "Item Label", {0, 0}, {150, 30}).AddComponent<Text>();
    // The template is only a pattern and is switched off before the first frame, so it neither
    // shows nor takes taps while the dropdown is closed.
    templ.SetActive(false);
    dropdown.setTemplate(&RectOf(templ));
    dropdown.setItemText(&itemLabel);
    dropdown.AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    // No option has the index -1, so a later 1 can only have come from the listener.
    int chosen = -1;
    dropdown.onValueChanged().AddListener(EventListener<int>([&](int v) { chosen = v; }));
    Frames(1);
    EXPECT_EQ(dropdown.captionText()->text(), "Red");
    Tap({50, 160});
    ASSERT_TRUE(dropdown.isShown());
    // Items stack down from the template's item: "Green" is the second, 30 lower.
    Tap({50, 70 + 50 + 15 - 30});
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(dropdown.captionText()->text(), "Green");
    // A tap beside the open list closes it without a choice.
    Tap({50, 160});
    ASSERT_TRUE(dropdown.isShown());
    // This point lies outside both the box, which ends at x 160, and the list below it. The
    // earlier choice must survive.
    Tap({300, 230});
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(ControlTest, AnEventTriggerHandsEventsToItsEntries) {
    SceneObject& root = MakeCanvas();
    SceneObject& pad = Child(root, "Pad", {0, 0}, {100, 100});
    pad.AddComponent<Image>();
    auto& trigger = pad.AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::PointerClick, "click"}}) {
        auto entry = std::make_shared<EventTrigger::Entry>();
        entry->eventID = type;
        // The callback runs long after this turn of the loop, so it keeps its own copy of the
        // label. The list of seen events outlives the tap and is captured by reference.
        std::string label = name;
        entry->callback.AddListener(EventListener<BaseEventData*>(
            [&seen, label](BaseEventData*) { seen.push_back(label); }));
        trigger.triggers().push_back(entry);
    }
    Frames(1);
    Tap({50, 50});
    // One tap gives both events, with the press ahead of the click.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));
}

TEST_F(ControlTest, AShadowDrawsTheMeshAgainBehindIt) {
    SceneObject& root = MakeCanvas();
    SceneObject& box = Child(root, "Box", {50, 50}, {40, 40});
    box.AddComponent<Image>().setColor(Color::Red());
    auto& shadow = box.AddComponent<Shadow>();
    shadow.setEffectColor(Color::Blue());
    // The box covers 50 to 90 on both axes, so its shadow covers x 70 to 110 and y 30 to 70. Pixel
    // (60, 60) is in the box alone and (100, 40) in the shadow alone.
    shadow.setEffectDistance({20, -20});
    Frames(1);
    EXPECT_TRUE(Near(Pixel(60, 60), (Color32{255, 0, 0, 255})));
    EXPECT_TRUE(Near(Pixel(100, 40), (Color32{0, 0, 255, 255})));
    shadow.setEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(100, 40), (Color32{0, 0, 0, 255})));
}

}  // namespace

#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"

namespace {

TEST_F(ControlTest, DefaultControlsComeWiredAndRespond) {
    SceneObject& root = MakeCanvas();
    DefaultControls::Resources none;
    // Anchors and pivot all go to the lower left corner, which makes the given position that
    // corner's place on the canvas. The control is returned so that its component can be fetched
    // in the same expression.
    auto place = [&](SceneObject& control, Vector2 at) -> SceneObject& {
        RectTransform& rect = RectOf(control);
        rect.SetParent(&root.transform(), false);
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition(at);
        return control;
    };
    auto* button = place(DefaultControls::CreateButton(none), {10, 200}).GetComponent<Button>();
    auto* toggle = place(DefaultControls::CreateToggle(none), {180, 210}).GetComponent<Toggle>();
    auto* slider = place(DefaultControls::CreateSlider(none), {10, 170}).GetComponent<Slider>();
    auto* field =
        place(DefaultControls::CreateInputField(none), {10, 120}).GetComponent<InputField>();
    auto* dropdown =
        place(DefaultControls::CreateDropdown(none), {180, 120}).GetComponent<Dropdown>();
    auto* scroll =
        place(DefaultControls::CreateScrollView(none), {10, 0}).GetComponent<ScrollRect>();
    scroll->sceneObject().transform().setLocalScale({0.5f, 0.5f, 1});
    int clicks = 0;
    button->onClick().AddListener(EventListener<>([&clicks] { ++clicks; }));
    Frames(2);

    Tap({90, 215});
    EXPECT_EQ(clicks, 1);
    // The toggle starts on, so the tap must turn it off.
    EXPECT_TRUE(toggle->isOn());
    Tap({190, 220});
    EXPECT_FALSE(toggle->isOn());
    Tap({165, 180});  // the slider's right end
    // The tap falls near the end of the track, not exactly on it, hence a bound and not an exact
    // 1.
    EXPECT_GT(slider->value(), 0.9f);
    Tap({90, 135});
    ASSERT_TRUE(field->isFocused());
    Input::TypeText("ok");
    Frames(1);
    EXPECT_EQ(field->textComponent()->text(), "ok");
    EXPECT_EQ(dropdown->captionText()->text(), "Option A");
    Tap({260, 135});
    ASSERT_TRUE(dropdown->isShown());
    // Counting down from the dropdown's lower edge at 120, this passes the first item and stops
    // halfway into the second, at y 88.
    Tap({260, 120 - 2 - 20 - 10});  // the second item, under the first
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText()->text(), "Option B");
    // The list is longer than its view, and only as wide: one bar shows.
    EXPECT_TRUE(scroll->verticalScrollbar()->sceneObject().activeSelf());
    EXPECT_FALSE(scroll->horizontalScrollbar()->sceneObject().activeSelf());
}

}  // namespace
