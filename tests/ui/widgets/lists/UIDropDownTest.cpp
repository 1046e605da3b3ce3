/*
 * Opens and closes a drop-down with taps and records what its show event reports. The listener
 * also notes whether the canvas has a "Blocker" child at that moment, which pins the order of the
 * event and the blocker's creation. The test then swaps the event object itself and checks that
 * null is refused.
 */
#include "base/Error.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/UIFixture.h"
#include "ui/widgets/lists/UIDropDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orrin;

namespace {

class UIDropDownTest : public UIFixture {};

}  // namespace

TEST_F(UIDropDownTest, TellsWhenItsListOpensAndClosesAroundTheBlocker) {
    SceneObject& root = MakeCanvas();
    SceneObject& box = Child(root, "Dropdown", {10, 150}, {150, 30});
    box.AddComponent<Image>();
    auto& dropdown = box.AddComponent<Dorva::UIDropDown>();
    SceneObject& templ = Child(box, "Template", {0, -100}, {150, 100});
    templ.AddComponent<Image>();
    SceneObject& item = Child(templ, "Item", {0, 70}, {150, 30});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    auto& itemLabel = Child(item, "Item Label", {0, 0}, {150, 30}).AddComponent<Text>();
    templ.SetActive(false);
    dropdown.setTemplate(&RectOf(templ));
    dropdown.setItemText(&itemLabel);
    dropdown.AddOptions(std::vector<std::string>{"Red", "Green"});
    std::vector<std::string> heard;
    // Looks the blocker up on each call, so the mark tells its state while the event is being
    // raised.
    auto blocker = [&] { return root.transform().Find("Blocker") != nullptr ? "+" : "-"; };
    dropdown.onShowChanged()->AddListener(EventListener<bool>(
        [&](bool shown) { heard.push_back(shown ? std::string("shown") + blocker() : "hidden"); }));
    Frames(1);
    // Inside the box, which spans 10 to 160 across and 150 to 180 up.
    Tap({50, 160});
    ASSERT_TRUE(dropdown.isShown());
    // Outside both the box and the list below it, so this tap closes the list without choosing an
    // option.
    Tap({300, 230});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown-", "hidden"}))
        << "raised before the blocker exists, once each";

    // The getter must return this same object, not a copy of it.
    auto* other = new Dorva::UIDropDown::CustomEvent();
    dropdown.setOnShowChanged(other);
    EXPECT_EQ(dropdown.onShowChanged(), other);
    EXPECT_THROW(dropdown.setOnShowChanged(nullptr), Orrin::Error);
}
