/*
 * Checks three separate helpers for labels: underlines drawn into the text mesh, an underline made
 * from a child image, and link clicks on a library label. The fixture's Make builds a label of the
 * requested type on a canvas of its own, with the same font, size and position for each type. Mesh
 * vertices and click areas are read after a frame has run, while CreateUnderline can be called
 * directly and takes effect at once.
 */
#include "UIFixture.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/text/Font.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "support/ThrownKind.h"
#include "ui/widgets/text/TextX.h"
#include "ui/widgets/text/UIUnderline.h"

namespace Dorva {
namespace {

class UnderlineLabelTest : public UIFixture {
protected:
    template <class Label>
    Label& Make(const std::string& text, Orrin::Vector2 size) {
        Orrin::SceneObject& object = Child(MakeCanvas(), "Label", {10, 100}, size);
        auto& label = object.AddComponent<Label>();
        const std::string fonts[] = {"DejaVuSans.ttf"};
        label.setFont(Orrin::Font::CreateDynamicFontFromOSFont(fonts, 20));
        label.setFontSize(20);
        label.setText(text);
        return label;
    }
};

TEST_F(UnderlineLabelTest, UnderlinedRunsLoseTheirTagsAndBreakWhereTheyWrap) {
    TextX& label = Make<TextX>("Read <u>the rules</u> first", {400, 60});
    Frames(1);
    EXPECT_EQ(label.shownText(), "Read the rules first");
    ASSERT_EQ(label.underlines().size(), 1u);
    // "Read " takes indices 0 to 4 and "the rules" has nine characters, so the run goes from 5 to
    // 13 inclusive.
    EXPECT_EQ(label.underlines()[0].ToString(), "Underline : StartIndex=5, EndIndex=13");
    // A tag whose end has not been set prints -1 as its end index.
    EXPECT_EQ((TextX::TagInfo{0, 5}).ToString(), "Tag=0, StartIndex=5, EndIndex=-1");
    // The shown text has 20 characters, blanks included, at four vertices per character.
    const std::size_t glyphs = 4 * 20;
    EXPECT_EQ(label.meshVertices().size(), glyphs + 4);

    label.setText("<u>a</u> and <u>b</u> <u>open");
    Frames(1);
    // An opening tag without a partner stays in the text and yields no underline, while the pairs
    // before it still count.
    EXPECT_EQ(label.shownText(), "a and b <u>open");
    EXPECT_EQ(label.underlines().size(), 2u);

    TextX& wrapped = Make<TextX>("<u>underlined words that wrap</u>", {120, 100});
    Frames(1);
    const std::size_t shown = 4 * 26;
    // The 26 shown characters are followed by at least two segments of four vertices, one for each
    // line the run touches.
    EXPECT_GE(wrapped.meshVertices().size(), shown + 8);  // a segment on each line
}

TEST_F(UnderlineLabelTest, TheLineImageFollowsTheLabel) {
    Orrin::Text& label = Make<Orrin::Text>("Title", {80, 30});
    label.setFontSize(25);
    auto& line = label.sceneObject().AddComponent<UIUnderline>();
    line.horExpand = 4;
    Frames(1);
    Orrin::Image& image = line.underlineImage();
    EXPECT_EQ(image.sceneObject().name(), "underline");
    EXPECT_FLOAT_EQ(image.transform().localPosition().y, -12);
    // The label is 80 wide and horExpand adds 4 once, not on both sides.
    EXPECT_FLOAT_EQ(image.rectTransform().sizeDelta().x, 84);
    line.lineType = UIUnderline::LineType::Middle;
    // lineType is a plain field, so assigning it moves nothing until CreateUnderline runs again.
    // The same image is then repositioned, which keeps the reference above valid.
    line.CreateUnderline();
    EXPECT_FLOAT_EQ(image.transform().localPosition().y, 0);

    // A label with its own "underline" child lends that image.
    Orrin::Text& other = Make<Orrin::Text>("x", {40, 30});
    // The child and its image exist before the component asks for an underline, so it finds them
    // by name instead of making its own.
    Orrin::SceneObject& own = Child(other.sceneObject(), "underline", {0, 0}, {1, 1});
    auto& ownImage = own.AddComponent<Orrin::Image>();
    auto& second = other.sceneObject().AddComponent<UIUnderline>();
    EXPECT_EQ(&second.underlineImage(), &ownImage);

    auto& bare = (new Orrin::SceneObject("Bare"))->AddComponent<UIUnderline>();
    EXPECT_EQ(Orrin::Testing::ThrownKind([&] { bare.CreateUnderline(); }),
              Orrin::ErrorKind::MissingObject);
    // Its frame update says so once, not on every frame.
    ExpectLogged("has no text label");
    // Three frames run against a single expected message.
    Frames(3);
}

}  // namespace
}  // namespace Dorva

#include "host/text/FontAsset.h"
#include "host/ui/TextLabel.h"
#include "ui/widgets/text/TextLinkHelper.h"

namespace Dorva {
namespace {

TEST_F(UnderlineLabelTest, ClicksOnALibraryLabelReportTheLinkUnderThePointerOrNone) {
    Orrin::SceneObject& object = Child(MakeCanvas(), "Links", {10, 100}, {300, 40});
    auto& label = object.AddComponent<Orrin::TextLabel>();
    const std::string fonts[] = {"DejaVuSans.ttf"};
    label.setFontAsset(
        Orrin::FontAsset::CreateFontAsset(Orrin::Font::CreateDynamicFontFromOSFont(fonts, 20)));
    // The link's id "shop" differs in case from its shown text "Shop", so the callback's value can
    // be told apart from the label's text.
    label.setText("<link=\"shop\">Shop</link> and more text");
    auto& helper = object.AddComponent<TextLinkHelper>();
    std::vector<std::string> heard;
    helper.onLink = TextLinkHelper::OnTextLink(
        [&](Orrin::TextLabel* text, Orrin::LinkInfo link, Orrin::Vector2) {
            EXPECT_EQ(text, &label);
            heard.push_back(link.linkId);
        });
    // The label needs its layout before a tap can be matched to a link.
    Frames(2);
    Tap({20, 125});
    // The label spans x from 10 to 310, so this tap still hits it but misses the link. The
    // callback runs all the same, with an empty id.
    Tap({280, 125});
    EXPECT_EQ(heard, (std::vector<std::string>{"shop", ""}));
}

}  // namespace
}  // namespace Dorva
