/*
 * Builds ready-made UI controls entirely in code. The Create methods start from Root, and the
 * compound ones hang parts under it with Child, place them with Stretch or explicit anchors, and
 * dress them with Picture and Label. The control component is then given pointers to the parts it
 * drives. A parent has to exist before its children, because Child reads the parent's layer and
 * transform. The helpers share no state beyond the colour constants.
 */
#include "host/ui/DefaultControls.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

#include <string>
#include <vector>

namespace Orrin {

namespace {

const Color kPanel{1, 1, 1, 0.392f};
// Also tints the check marks and the drop-down's arrow, so a change here recolours more than the
// labels.
const Color kText{0.196f, 0.196f, 0.196f, 1};
const Color kField{1, 1, 1, 1};
const Color kTrack{0.8f, 0.8f, 0.8f, 1};

// Gives the object a RectTransform in place of its plain transform. The builders call this several
// times on one object and keep the address of the result, so a repeated call has to return the
// rect already there rather than a fresh one.
RectTransform& RectOf(SceneObject& object) {
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

// The size goes into sizeDelta, which equals the real size as long as the anchors coincide; a root
// that is stretched afterwards, such as the panel, passes zero. The object is allocated here and
// none of these builders deletes it.
SceneObject& Root(const std::string& name, Vector2 size) {
    auto* object = new SceneObject(name);
    RectOf(*object).setSizeDelta(size);
    return *object;
}

SceneObject& Child(SceneObject& parent, const std::string& name) {
    auto* object = new SceneObject(name);
    object->setLayer(parent.layer());
    // The rect transform is put in place before parenting, so the object joins its parent with the
    // transform it will keep.
    RectOf(*object).SetParent(&parent.transform(), false);
    return *object;
}

// Ties the rect to its parent's edges. offsetMin moves the left and bottom edges and offsetMax the
// right and top ones, so an inset is positive in the first and negative in the second: {10, 6} and
// {-10, -7} in a 160 by 30 parent leave 140 by 17. The anchors come first because the offsets are
// measured from them.
void Stretch(RectTransform& rect, Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setOffsetMin(offsetMin);
    rect.setOffsetMax(offsetMax);
}

Image& Picture(SceneObject& object, const Shared<Sprite>& sprite, Color color) {
    auto& image = object.AddComponent<Image>();
    image.setSprite(sprite);
    image.setColor(color);
    // Slicing keeps a sprite's borders from stretching with the part. A null or borderless sprite
    // leaves the image at its default type.
    if (sprite && sprite->border().sqrMagnitude() > 0) {
        image.setImageType(Image::Type::Sliced);
    }
    return image;
}

Text& Label(SceneObject& object, const std::string& text, TextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    label.setText(text);
    label.setColor(kText);
    label.setAlignment(alignment);
    return label;
}

// A bar that slides in its area, its handle drawn from `knob`.
Scrollbar& Bar(SceneObject& object, const DefaultControls::Resources& res) {
    Picture(object, res.background, kTrack);
    auto& bar = object.AddComponent<Scrollbar>();
    SceneObject& area = Child(object, "Sliding Area");
    // In a 160 by 20 bar these insets leave an area of 140 by 0. The handle's delta of 20 by 20
    // gives back what they took, so a handle whose anchors span the area covers the whole bar.
    Stretch(RectOf(area), {10, 10}, {-10, -10});
    SceneObject& handle = Child(area, "Handle");
    RectOf(handle).setSizeDelta({20, 20});
    Image& image = Picture(handle, res.standard, Color::White());
    bar.setHandleRect(&RectOf(handle));
    bar.setTargetGraphic(&image);
    return bar;
}

}  // namespace

SceneObject& DefaultControls::CreatePanel(const Resources& res) {
    SceneObject& panel = Root("Panel", {0, 0});
    // Replaces the zero size: the panel takes the size of whatever parent it is later placed
    // under.
    Stretch(RectOf(panel));
    Picture(panel, res.background, kPanel);
    return panel;
}

SceneObject& DefaultControls::CreateButton(const Resources& res) {
    SceneObject& root = Root("Button", {160, 30});
    Image& image = Picture(root, res.standard, Color::White());
    root.AddComponent<Button>().setTargetGraphic(&image);
    SceneObject& text = Child(root, "Text");
    Stretch(RectOf(text));
    Label(text, "Button", TextAnchor::MiddleCenter);
    return root;
}

SceneObject& DefaultControls::CreateText(const Resources&) {
    SceneObject& root = Root("Text", {160, 30});
    Label(root, "New Text", TextAnchor::UpperLeft);
    return root;
}

SceneObject& DefaultControls::CreateImage(const Resources&) {
    SceneObject& root = Root("Image", {100, 100});
    root.AddComponent<Image>();
    return root;
}

SceneObject& DefaultControls::CreateRawImage(const Resources&) {
    SceneObject& root = Root("RawImage", {100, 100});
    root.AddComponent<RawImage>();
    return root;
}

SceneObject& DefaultControls::CreateSlider(const Resources& res) {
    SceneObject& root = Root("Slider", {160, 20});
    SceneObject& back = Child(root, "Background");
    Stretch(RectOf(back), {0, 5}, {0, -5});
    Picture(back, res.background, kTrack);
    SceneObject& fillArea = Child(root, "Fill Area");
    // The fill area and the handle area are both 140 wide, 160 - 5 - 15 and 160 - 10 - 10, so the
    // fill and the handle have the same distance to travel. Change their insets together.
    Stretch(RectOf(fillArea), {5, 5}, {-15, -5});
    SceneObject& fill = Child(fillArea, "Fill");
    RectOf(fill).setSizeDelta({10, 0});
    Picture(fill, res.standard, Color::White());
    SceneObject& handleArea = Child(root, "Handle Slide Area");
    Stretch(RectOf(handleArea), {10, 0}, {-10, 0});
    SceneObject& handle = Child(handleArea, "Handle");
    // The handle area runs from x 10 to 150. A handle 20 wide, centred on either end, reaches
    // exactly to the root's edge at 0 or 160.
    RectOf(handle).setSizeDelta({20, 0});
    Image& knob = Picture(handle, res.knob, Color::White());
    auto& slider = root.AddComponent<Slider>();
    slider.setFillRect(&RectOf(fill));
    slider.setHandleRect(&RectOf(handle));
    slider.setTargetGraphic(&knob);
    return slider.sceneObject();
}

SceneObject& DefaultControls::CreateScrollbar(const Resources& res) {
    SceneObject& root = Root("Scrollbar", {160, 20});
    Bar(root, res);
    return root;
}

SceneObject& DefaultControls::CreateToggle(const Resources& res) {
    SceneObject& root = Root("Toggle", {160, 20});
    auto& toggle = root.AddComponent<Toggle>();
    toggle.setIsOn(true);
    SceneObject& box = Child(root, "Background");
    RectTransform& boxRect = RectOf(box);
    // Anchors and pivot all sit at the top left, so the box stays 20 by 20 in that corner however
    // the root is resized.
    boxRect.setAnchorMin({0, 1});
    boxRect.setAnchorMax({0, 1});
    boxRect.setPivot({0, 1});
    boxRect.setSizeDelta({20, 20});
    Image& back = Picture(box, res.standard, Color::White());
    SceneObject& check = Child(box, "Checkmark");
    Stretch(RectOf(check), {3, 3}, {-3, -3});
    Image& mark = Picture(check, res.checkmark, kText);
    SceneObject& label = Child(root, "Label");
    // The left inset of 23 is the box's width of 20 plus a gap of 3.
    Stretch(RectOf(label), {23, 1}, {-5, -2});
    Label(label, "Toggle", TextAnchor::UpperLeft);
    toggle.setTargetGraphic(&back);
    toggle.setGraphic(&mark);
    return root;
}

SceneObject& DefaultControls::CreateInputField(const Resources& res) {
    SceneObject& root = Root("InputField", {160, 30});
    Image& box = Picture(root, res.inputField, kField);
    auto& field = root.AddComponent<InputField>();
    SceneObject& hint = Child(root, "Placeholder");
    // The same insets as the typed text below, so the hint lies exactly where the typing will
    // appear; keep the two in step.
    Stretch(RectOf(hint), {10, 6}, {-10, -7});
    Text& placeholder = Label(hint, "Enter text...", TextAnchor::UpperLeft);
    placeholder.setFontStyle(FontStyle::Italic);
    // Replaces the colour set by Label with the same one at half opacity, so the hint reads as
    // fainter than real input.
    placeholder.setColor({kText.r, kText.g, kText.b, 0.5f});
    SceneObject& text = Child(root, "Text");
    Stretch(RectOf(text), {10, 6}, {-10, -7});
    Text& label = Label(text, "", TextAnchor::UpperLeft);
    // Markup that a user types should show as it was typed, not be taken as styling.
    label.setSupportRichText(false);
    field.setTargetGraphic(&box);
    field.setTextComponent(&label);
    field.setPlaceholder(&placeholder);
    return root;
}

SceneObject& DefaultControls::CreateDropdown(const Resources& res) {
    SceneObject& root = Root("Dropdown", {160, 30});
    Image& box = Picture(root, res.standard, Color::White());
    auto& dropdown = root.AddComponent<Dropdown>();
    SceneObject& caption = Child(root, "Label");
    // The right inset of 25 ends the caption where the arrow begins: the arrow is 20 wide and
    // centred 15 from the right edge, so it covers 5 to 25.
    Stretch(RectOf(caption), {10, 6}, {-25, -7});
    Text& captionText = Label(caption, "", TextAnchor::MiddleLeft);
    SceneObject& arrow = Child(root, "Arrow");
    RectTransform& arrowRect = RectOf(arrow);
    arrowRect.setAnchorMin({1, 0.5f});
    arrowRect.setAnchorMax({1, 0.5f});
    arrowRect.setSizeDelta({20, 20});
    arrowRect.setAnchoredPosition({-15, 0});
    Picture(arrow, res.dropdown, kText);

    // The list is a copy of this template under the box: one item toggle per option.
    SceneObject& list = Child(root, "Template");
    RectTransform& listRect = RectOf(list);
    listRect.setAnchorMin({0, 0});
    listRect.setAnchorMax({1, 0});
    listRect.setPivot({0.5f, 1});
    // The list's top edge is pinned to the bottom of the box and raised by 2, so the two overlap
    // slightly and no gap shows.
    listRect.setAnchoredPosition({0, 2});
    listRect.setSizeDelta({0, 150});
    Picture(list, res.background, Color::White());
    SceneObject& item = Child(list, "Item");
    RectTransform& itemRect = RectOf(item);
    // The item hangs from the top of the list at full width. Dropdown::Show reads its height of 20
    // as the step from one row to the next.
    itemRect.setAnchorMin({0, 1});
    itemRect.setAnchorMax({1, 1});
    itemRect.setPivot({0.5f, 1});
    itemRect.setSizeDelta({0, 20});
    auto& itemToggle = item.AddComponent<Toggle>();
    SceneObject& itemBack = Child(item, "Item Background");
    Stretch(RectOf(itemBack));
    Image& itemImage = Picture(itemBack, Shared<Sprite>(), {0.961f, 0.961f, 0.961f, 1});
    SceneObject& itemCheck = Child(item, "Item Checkmark");
    RectTransform& checkRect = RectOf(itemCheck);
    checkRect.setAnchorMin({0, 0.5f});
    checkRect.setAnchorMax({0, 0.5f});
    checkRect.setSizeDelta({20, 20});
    // Centred at x 10, the 20-wide check mark fills 0 to 20, which is where the label's left inset
    // starts.
    checkRect.setAnchoredPosition({10, 0});
    Image& check = Picture(itemCheck, res.checkmark, kText);
    SceneObject& itemLabel = Child(item, "Item Label");
    Stretch(RectOf(itemLabel), {20, 1}, {-10, -2});
    Text& itemText = Label(itemLabel, "Option", TextAnchor::MiddleLeft);
    itemToggle.setTargetGraphic(&itemImage);
    itemToggle.setGraphic(&check);
    list.SetActive(false);

    dropdown.setTargetGraphic(&box);
    dropdown.setCaptionText(&captionText);
    dropdown.setTemplate(&listRect);
    // Show climbs from this text to the toggle around it to find the row to copy, so the text has
    // to stay beneath the item.
    dropdown.setItemText(&itemText);
    // Setting the caption text above refreshed it with no options, which left it empty. Adding
    // them now makes it show "Option A", since the value starts at 0.
    dropdown.AddOptions(std::vector<std::string>{"Option A", "Option B", "Option C"});
    return root;
}

SceneObject& DefaultControls::CreateScrollView(const Resources& res) {
    SceneObject& root = Root("Scroll View", {200, 200});
    Picture(root, res.background, kPanel);
    auto& scroll = root.AddComponent<ScrollRect>();
    SceneObject& view = Child(root, "Viewport");
    RectTransform& viewRect = RectOf(view);
    Stretch(viewRect);
    // With the pivot at the top left, a change of sizeDelta moves the right and bottom edges, the
    // sides where the scrollbars lie, and leaves the top-left corner in place.
    viewRect.setPivot({0, 1});
    view.AddComponent<RectMask2D>();
    SceneObject& content = Child(view, "Content");
    RectTransform& contentRect = RectOf(content);
    contentRect.setAnchorMin({0, 1});
    contentRect.setAnchorMax({1, 1});
    contentRect.setPivot({0, 1});
    // The width follows the viewport; a height of 300 against the viewport's 200 leaves 100 units
    // to scroll.
    contentRect.setSizeDelta({0, 300});
    SceneObject& horizontal = Child(root, "Scrollbar Horizontal");
    RectTransform& hRect = RectOf(horizontal);
    hRect.setAnchorMin({0, 0});
    hRect.setAnchorMax({1, 0});
    hRect.setPivot({0, 0});
    // The anchors supply the length and the delta the thickness of 20; the vertical bar below does
    // the same with the axes swapped.
    hRect.setSizeDelta({0, 20});
    Scrollbar& hBar = Bar(horizontal, res);
    SceneObject& vertical = Child(root, "Scrollbar Vertical");
    RectTransform& vRect = RectOf(vertical);
    vRect.setAnchorMin({1, 0});
    vRect.setAnchorMax({1, 1});
    vRect.setPivot({1, 1});
    vRect.setSizeDelta({20, 0});
    Scrollbar& vBar = Bar(vertical, res);
    // The value grows upward, so the top of the bar stands for its highest value.
    vBar.setDirection(Scrollbar::Direction::BottomToTop);
    scroll.setContent(&contentRect);
    scroll.setViewport(&viewRect);
    scroll.setHorizontalScrollbar(&hBar);
    scroll.setVerticalScrollbar(&vBar);
    scroll.setHorizontalScrollbarVisibility(
        ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    scroll.setVerticalScrollbarVisibility(
        ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    return root;
}

}  // namespace Orrin
