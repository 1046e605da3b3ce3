// Fitting to the screen's shape, a box that grows with its text, and the input filter that
// keeps emoji and symbols out.
#include "base/Error.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Screen.h"
#include "host/text/Font.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "support/HostFixture.h"
#include "ui/widgets/controls/InputValid.h"
#include "ui/widgets/fitting/AutoBackground.h"
#include "ui/widgets/fitting/ReSizeTextWidth.h"
#include "ui/widgets/fitting/ScreenRate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;

namespace {

class FittingTest : public Testing::HostFixture {
protected:
    // Swaps the object's transform for a RectTransform and returns the new one. The tests read
    // sizes back by casting transform() instead, so a size already set is not put at risk by a
    // second swap.
    static RectTransform& Rect(SceneObject& object) {
        return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
    }
};

}  // namespace

TEST_F(FittingTest, ABackgroundCoversTheCanvasHeightOnlyWhenTheScreenIsTaller) {
    struct Case {
        int width, height;
        // Both canvas heights come from a canvas 1334 wide: 1334 * 768 / 1024 = 1000.5. The
        // picture is 1624 x 750, so it is scaled by 1000.5 / 750 = 1.334, which gives 1624 * 1.334
        // = 2166.4 across.
        Vector2 size;
    } cases[] = {
        {2340, 1080, {1624, 750}},        // canvas 615.7 high: the picture already covers it
        {1024, 768, {2166.4f, 1000.5f}},  // canvas 1000.5 high: scaled up, shape kept
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height, true);
        auto* object = new SceneObject("Background");
        object->SetActive(false);
        // A start size that neither case expects, so even the unscaled case passes only if the
        // component writes the size.
        Rect(*object).setSizeDelta({10, 10});
        object->AddComponent<AutoBackground>();
        // No frame runs between this and the read below, so the size has to be in place as soon as
        // activation returns.
        object->SetActive(true);
        Vector2 size = static_cast<RectTransform&>(object->transform()).sizeDelta();
        EXPECT_NEAR(size.x, c.size.x, 0.1f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.size.y, 0.1f) << c.width << "x" << c.height;
    }
}

TEST_F(FittingTest, ScreenRateGivesTheFitterTheScreensShape) {
    Screen::SetResolution(2340, 1080, true);
    auto* object = new SceneObject("Fit");
    object->SetActive(false);
    Rect(*object);
    auto& fitter = object->AddComponent<AspectRatioFitter>();
    object->AddComponent<ScreenRate>();
    object->SetActive(true);
    // Width over height, about 2.167 here; the inverse would be about 0.46.
    EXPECT_NEAR(fitter.aspectRatio(), 2340.0f / 1080.0f, 1e-5f);
}

TEST_F(FittingTest, ATextBoxTakesTheTextsWholeWidthPlusThePicture) {
    auto* box = new SceneObject("Box");
    Rect(*box).setSizeDelta({10, 40});
    auto* labelObject = new SceneObject("Label");
    Rect(*labelObject).setSizeDelta({10, 30});
    labelObject->transform().SetParent(&box->transform(), false);
    auto& label = labelObject->AddComponent<Text>();
    const std::string fonts[] = {"DejaVuSans.ttf"};
    label.setFont(Font::CreateDynamicFontFromOSFont(fonts, 20));
    label.setFontSize(20);
    // The label is not handed over: the component finds it from the box, so the label must already
    // be its child.
    auto& resize = box->AddComponent<ReSizeTextWidth>();
    resize.SetText("Fourteen gems");
    // The fraction is dropped: a preferred width of 130.7 would give a label of 130 and a box of
    // 185.
    float wanted = std::trunc(label.preferredWidth());
    // Guards the equalities below, which a text measured as zero wide could meet without proving
    // anything.
    ASSERT_GT(wanted, 20.0f);
    EXPECT_EQ(label.text(), "Fourteen gems");
    auto& labelRect = static_cast<RectTransform&>(labelObject->transform());
    auto& boxRect = static_cast<RectTransform&>(box->transform());
    EXPECT_EQ(labelRect.sizeDelta(), (Vector2{wanted, 30}));
    // The 55 is added to the box alone, and both objects keep their own heights, 30 and 40.
    EXPECT_EQ(boxRect.sizeDelta(), (Vector2{wanted + 55, 40}));

    auto* bare = new SceneObject("Bare");
    auto& lonely = bare->AddComponent<ReSizeTextWidth>();
    // With no label beneath the object, SetText reports an Error rather than doing nothing.
    EXPECT_THROW(lonely.SetText("x"), Error);
}

TEST_F(FittingTest, TheInputFilterRefusesEmojiAndSymbolsAndPassesText) {
    auto* object = new SceneObject("Field");
    Rect(*object);
    auto& field = object->AddComponent<InputField>();
    auto& valid = object->AddComponent<InputValid>();
    ASSERT_TRUE(field.onValidateInput) << "installed as the field's check";
    // The samples sit on both sides of each edge of the refused range: U+25FF passes and U+2600
    // does not, U+27B0 does not and U+27B1 passes.
    struct Case {
        char32_t c;
        bool taken;
    } cases[] = {
        {U'a', true},           {U'Z', true},       {U'7', true},           {U'中', true},
        {U'\u00e9', true},      {U'\u25ff', true},  {U'\u27b1', true},      {U'\u2600', false},
        {U'\u2764', false},     {U'\u27b0', false}, {U'\U0001F600', false}, {U'\U0001F44D', false},
        {U'\U00020000', false},  // beyond the basic plane: refused, as each half matches
    };
    for (const Case& c : cases) {
        // A refused character comes back as 0, an accepted one unchanged.
        char32_t expected = c.taken ? c.c : 0;
        EXPECT_EQ(field.onValidateInput("", 0, c.c), expected) << std::hex << int(c.c);
    }
    // Each half of a pair alone is refused too.
    EXPECT_EQ(valid.Validate(0xD83D), 0u);
    // U+1F600 is D83D DE00 in UTF-16, so these are its two halves.
    EXPECT_EQ(valid.Validate(0xDE00), 0u);

    valid.AddPattern("\\p{Han}");
    valid.AddPattern("\\p{Han}");
    // Two patterns are present from the start, and the two calls above add one between them.
    EXPECT_EQ(valid.patterns().size(), 3u) << "an equal text is listed once";
    EXPECT_EQ(valid.Validate(U'中'), 0u);
    // Removal goes by the pattern's text; one call is enough because the repeat was not listed.
    valid.RemovePattern("\\p{Han}");
    EXPECT_EQ(valid.Validate(U'中'), U'中');
    // This drops the initial patterns too, not just those added by the test.
    valid.ClearPattern();
    EXPECT_EQ(valid.Validate(U'\U0001F600'), U'\U0001F600') << "no patterns: all pass";

    EXPECT_THROW(valid.AddPattern("[a-"), Error);
    // The list was emptied above, so a single entry left behind by the failed call would show.
    EXPECT_TRUE(valid.patterns().empty()) << "a pattern that does not compile is not listed";
}
