/*
 * Checks a text label that understands links, inline sprites and underlines, from tag parsing to
 * mesh vertices and clicks. The parser turns the source into shown text plus ranges, each range
 * naming the effect type that handles it. On the label those ranges become effect objects, and a
 * frame has to run before their click areas, vertices or icons can be read. Effects are pooled, so
 * one instance may serve several texts in turn.
 */
#include "ui/widgets/text/UIText.h"

#include "UIFixture.h"
#include "base/text/Utf.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/text/Font.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/text/Emoji.h"
#include "ui/widgets/text/Link.h"
#include "ui/widgets/text/Underline.h"

namespace Dorva {
namespace {

// A parser range as plain values, with the type's name in place of the type, so that whole lists
// can be compared. Both ends are inclusive: "Buy" at the start of a text is 0 to 2.
struct Range {
    std::string type;
    int begin;
    int end;
    std::string param;
    bool operator==(const Range&) const = default;
};

// Lets a failed comparison print the ranges in readable form.
std::ostream& operator<<(std::ostream& out, const Range& r) {
    return out << r.type << "[" << r.begin << "," << r.end << "]=" << r.param;
}

TEST(UITextTagsTest, TagsBecomeShownTextAndRanges) {
    struct Case {
        const char* source;
        const char* shown;
        bool balanced;
        std::vector<Range> ranges;  // in the order they were recorded
    };
    // Handled tags leave the shown text, while others such as <b> stay in it. An image becomes the
    // eight characters "<quad />", hence the range 0 to 7. With unbalanced tags the source is
    // shown unchanged and has no ranges. A range is recorded when its tag closes, so the inner
    // link comes before the underline around it.
    const Case cases[] = {
        {"<a=shop>Buy</a> now", "Buy now", true, {{"Dorva.Link", 0, 2, "shop"}}},
        {"<b>bold</b>", "<b>bold</b>", true, {}},
        {"<img=coin> x5", "<quad /> x5", true, {{"Dorva.Emoji", 0, 7, "coin"}}},
        {"<u=#FF0000>red line</u>", "red line", true, {{"Dorva.Underline", 0, 7, "#FF0000"}}},
        {"<b>text</i>", "<b>text</i>", false, {}},
        {"<u>open", "<u>open", false, {}},
        {"a < b", "a < b", true, {}},
        {"<colour>", "<colour>", true, {}},
        {"<u><a=x>t</a></u>",
         "t",
         true,
         {{"Dorva.Link", 0, 0, "x"}, {"Dorva.Underline", 0, 0, ""}}},
        // Positions count 16-bit units: a character outside the basic plane takes two.
        {"\xF0\x9F\x98\x80<a=z>\xE4\xB8\xAD</a>",
         "\xF0\x9F\x98\x80\xE4\xB8\xAD",
         true,
         {{"Dorva.Link", 2, 2, "z"}}},
    };
    for (const Case& c : cases) {
        // The parser works on UTF-16, so the source is converted on the way in and the results are
        // converted back for comparison.
        auto result = UIText::TagParser::ParseText(Orrin::Utf::ToUtf16(c.source));
        EXPECT_EQ(Orrin::Utf::ToUtf8(result.shown), c.shown) << c.source;
        EXPECT_EQ(result.balanced, c.balanced) << c.source;
        std::vector<Range> ranges;
        for (const auto& r : result.ranges) {
            ranges.push_back({r.type->name(), r.begin, r.end, Orrin::Utf::ToUtf8(r.param)});
        }
        EXPECT_EQ(ranges, c.ranges) << c.source;
    }
}

class UITextTest : public UIFixture {
protected:
    // A call builds its own canvas and places the label at (10, 100), an offset that the click
    // test adds back.
    UIText& Label(const std::string& text, Orrin::Vector2 size) {
        Orrin::SceneObject& root = MakeCanvas();
        Orrin::SceneObject& object = Child(root, "Label", {10, 100}, size);
        auto& label = object.AddComponent<UIText>();
        const std::string fonts[] = {"DejaVuSans.ttf"};
        label.setFont(Orrin::Font::CreateDynamicFontFromOSFont(fonts, 20));
        label.setFontSize(20);
        label.setText(text);
        return label;
    }
    template <class E>
    static E* EffectOf(UIText& label) {
        for (const auto& ref : label.usedEffects()) {
            // A dynamic_cast of a null pointer gives null, so an empty reference is passed over
            // like an effect of another type.
            if (auto* effect = dynamic_cast<E*>(ref.TryGet())) {
                return effect;
            }
        }
        return nullptr;
    }
};

TEST_F(UITextTest, ALinkThatWrapsIsClickedOnBothLinesAndNotBetween) {
    // A width of 110 is too narrow for the sentence at size 20, so the link wraps and gets one
    // area per line.
    UIText& label = Label("<a=shop>Buy the sword now</a>", {110, 100});
    std::vector<std::string> links;
    label.onLink().AddListener(
        Orrin::EventListener<std::string>([&](std::string param) { links.push_back(param); }));
    Frames(1);
    Link* link = EffectOf<Link>(label);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(link->areas().size(), 2u);
    // The label's rectangle starts at (10, 100) with its pivot at its lower left.
    auto screen = [](Orrin::Vector2 local) { return Orrin::Vector2{local.x + 10, local.y + 100}; };
    Tap(screen(link->areas()[0].center()));
    Tap(screen(link->areas()[1].center()));
    // This point is level with the first area but 30 to the right of it. It must add nothing, so
    // the list stays at two entries.
    Tap(screen({link->areas()[0].xMax() + 30, link->areas()[0].center().y}));
    EXPECT_EQ(links, (std::vector<std::string>{"shop", "shop"}));
}

TEST_F(UITextTest, AnUnderlineInTwoColoursIsOneQuadAndFadesWithTheLabel) {
    UIText& label = Label("x <u=#FF0000,#0000FF>ab cd</u>", {300, 100});
    Frames(1);
    const auto& verts = label.meshVertices();
    // "x ab cd" has seven characters, blanks included, with four vertices apiece. With the band's
    // four that makes 32.
    ASSERT_EQ(verts.size(), 4u * 7 + 4);  // the shown characters, then the band
    const auto* band = &verts[verts.size() - 4];
    EXPECT_EQ(band[0].color, (Orrin::Color32{255, 0, 0, 255}));
    EXPECT_EQ(band[1].color, (Orrin::Color32{0, 0, 255, 255}));
    // "a" is character 2 and "d" is character 6. Vertex 3 of a quad lies on its left edge and
    // vertex 2 on its right edge.
    EXPECT_FLOAT_EQ(band[0].position.x, verts[4 * 2 + 3].position.x);  // from a's left
    EXPECT_FLOAT_EQ(band[1].position.x, verts[4 * 6 + 2].position.x);  // to d's right

    Orrin::Color faded = label.color();
    faded.a = 0.5f;
    label.setColor(faded);
    Frames(1);
    // Half of 255 is 127.5, so the tolerance of 1 accepts either way of rounding.
    EXPECT_NEAR(label.meshVertices()[label.meshVertices().size() - 4].color.a, 128, 1);

    // Without colours the band follows the glyphs: four characters and the gap of the blank.
    label.setText("x <u>ab cd</u>");
    Frames(1);
    // Five quads of four vertices follow the 28 of the characters, which gives 48.
    EXPECT_EQ(label.meshVertices().size(), 4u * 7 + 4 * 5);
}

TEST_F(UITextTest, InlineSpritesShowTheProvidersSpriteOverThePlaceholder) {
    UIText& label = Label("<img=coin> x5", {300, 100});
    // The provider is set before the first frame runs, and it names the sprite after the tag's
    // parameter so that the icon can be checked by name.
    label.onSpriteCreate = [](const std::string& name) { return Testing::MakeSprite(name); };
    Frames(2);
    Emoji* emoji = EffectOf<Emoji>(label);
    ASSERT_NE(emoji, nullptr);
    ASSERT_NE(emoji->icon(), nullptr);
    EXPECT_TRUE(emoji->icon()->sceneObject().activeSelf());
    EXPECT_EQ(emoji->icon()->sprite()->name(), "coin");

    // The next text without a sprite keeps the effect in the pool, switched off.
    label.setText("plain");
    Frames(1);
    EXPECT_FALSE(emoji->enabledSelf());
    EXPECT_FALSE(emoji->icon()->sceneObject().activeSelf());
    label.setText("<img=gem>");
    // No frame has run since setText, so the pooled effect is taken up again while the text is
    // being set.
    EXPECT_EQ(EffectOf<Emoji>(label), emoji);
}

TEST_F(UITextTest, TruncatedAndEmptyTextsLeaveTheMeshAlone) {
    // A box of 60 by 22 has no room for the sentence, so the underlined range reaches past the
    // characters that are laid out.
    UIText& label = Label("<u=#FF0000>one two three four five six seven</u>", {60, 22});
    Frames(1);
    // The link has no content and so no characters to cover. This step passes by getting through
    // the frame without an error.
    label.setText("<a=x></a>");
    Frames(1);
    label.setText("");
    Frames(1);
    EXPECT_TRUE(label.meshVertices().empty());
}

}  // namespace
}  // namespace Dorva
