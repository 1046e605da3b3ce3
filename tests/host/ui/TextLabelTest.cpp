/*
 * Checks text labels on a small headless screen: glyph fallback between font assets, link tags,
 * layout records and mesh rebuilds. The tests build a canvas and a label through the fixture and
 * set its text. They then ask the label for its laid-out data, or run frames and compare pixels or
 * mesh versions. Points for the hit tests are given in screen coordinates, with y growing upwards
 * from the bottom left.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/TextLabel.h"
#include "host/ui/TextUpdateManager.h"

#include <string>

using namespace Orrin;

namespace {

class TextLabelTest : public UIFixture {
protected:
    static Shared<FontAsset> Asset(const char* file) {
        const std::string names[] = {file};
        return FontAsset::CreateFontAsset(Font::CreateDynamicFontFromOSFont(names, 20));
    }
    // Pixels lit in a box of the screen.
    int Lit(int x0, int y0, int x1, int y1) {
        // Both ranges are half-open, so x1 and y1 lie outside the box. Green alone is looked at,
        // so text has to be drawn in a colour with a strong green channel to be counted.
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                lit += Pixel(x, y).g > 128;
            }
        }
        return lit;
    }
};

TEST_F(TextLabelTest, FontAssetsCoverWhatTheirFallbackChainCovers) {
    auto latin = Asset("DejaVuSans.ttf");
    auto chinese = Asset("wqy-microhei.ttc");
    EXPECT_FALSE(latin->HasCharacter(U'中', true));
    latin->setFallbackFontAssetTable({chinese});
    // Without the second argument the fallback is not searched, so the answer stays false although
    // the table is now set.
    EXPECT_FALSE(latin->HasCharacter(U'中'));
    EXPECT_TRUE(latin->HasCharacter(U'中', true));
    // A chain that leads back to itself is cut.
    chinese->setFallbackFontAssetTable({latin});
    // latin already leads to chinese, so an entry leading back would close a loop; the table is
    // expected to come out empty.
    EXPECT_TRUE(chinese->fallbackFontAssetTable().empty());
    std::vector<char32_t> missing;
    // The four escaped bytes are U+1F000 in UTF-8. The 'a' comes from latin and the Chinese
    // character from its fallback, so this one code point is left to report.
    EXPECT_FALSE(latin->HasCharacters("a中\xF0\x9F\x80\x80", &missing, true));
    EXPECT_EQ(missing, std::vector<char32_t>{0x1F000});
    // The asset's own table is emptied first, so that the next lookup can succeed through the
    // global list alone.
    latin->setFallbackFontAssetTable({});
    FontAsset::SetGlobalFallbacks({chinese});
    EXPECT_TRUE(latin->HasCharacter(U'中', true));

    // Drawn: the Chinese glyphs come through the chain.
    SceneObject& root = MakeCanvas();
    auto& label = Child(root, "Label", {0, 100}, {300, 60}).AddComponent<TextLabel>();
    label.setFontAsset(latin);
    label.setFontSize(40);
    label.setColor(Color::Green());
    label.setText("中文");
    Frames(1);
    EXPECT_GT(Lit(0, 100, 100, 160), 100);
}

TEST_F(TextLabelTest, LinksAreTakenOutOfTheTextAndFoundUnderThePointer) {
    SceneObject& root = MakeCanvas();
    auto& label = Child(root, "Label", {0, 100}, {320, 40}).AddComponent<TextLabel>();
    label.setFontSize(20);
    label.setText("Go <link=\"shop\">shop</link> now <link=more>more</link>");
    EXPECT_EQ(label.shownText(), "Go shop now more");
    ASSERT_EQ(label.linkCount(), 2);
    EXPECT_EQ(label.linkInfo()[0].linkId, "shop");
    EXPECT_EQ(label.linkInfo()[0].linkText, "shop");
    // Indices count the shown text without tags: "Go " takes 0 to 2, so the link starts at 3.
    EXPECT_EQ(label.linkInfo()[0].linkTextfirstCharacterIndex, 3);
    EXPECT_EQ(label.linkInfo()[1].linkId, "more");
    Frames(1);
    TextGenerator& g = label.cachedTextGenerator();
    float top = g.lines()[0].topY;
    // Goes half a character's width right of its cursor position and 10 down from the line's top,
    // about mid-height at font size 20, then from the label's local space to world space.
    auto middleOf = [&](int index) {
        const UICharInfo& c = g.characters()[static_cast<std::size_t>(index)];
        RectTransform& rect = label.rectTransform();
        Vector3 world = rect.TransformPoint({c.cursorPos.x + c.charWidth / 2, top - 10, 0});
        return Vector2{world.x, world.y};
    };
    // In "Go shop now more" index 4 is the 'h' of shop and 13 the 'o' of more, while 0 is in
    // neither link. The point {5, 5} is below the label, which starts at y 100.
    EXPECT_EQ(label.FindIntersectingLink(middleOf(4), nullptr), 0);
    EXPECT_EQ(label.FindIntersectingLink(middleOf(13), nullptr), 1);
    EXPECT_EQ(label.FindIntersectingLink(middleOf(0), nullptr), -1);
    EXPECT_EQ(label.FindIntersectingLink({5, 5}, nullptr), -1);
    // Unbalanced tags stay as written and make no links.
    label.setText("a <link=x>b");
    EXPECT_EQ(label.shownText(), "a <link=x>b");
    EXPECT_EQ(label.linkCount(), 0);
}

TEST_F(TextLabelTest, LayoutRecordsOnlyDescribeTheCurrentText) {
    // Laid out long once, then changed where no layout is made: the records of the old layout
    // must neither be reported for the short text nor written past its characters.
    SceneObject& root = MakeCanvas();
    auto& label = Child(root, "Label", {0, 100}, {320, 40}).AddComponent<TextLabel>();
    label.setFontSize(20);
    label.setText("Hello <link=w>world</link>");
    TextInfo laid = label.textInfo();
    ASSERT_EQ(laid.characterCount, 11);
    ASSERT_EQ(laid.lineCount, 1);
    EXPECT_EQ(laid.characterInfo[10].lineNumber, 0);

    struct Case {
        const char* what;
        void (*breakLayout)(TextLabel&);
    };
    const Case cases[] = {
        {"no font", [](TextLabel& l) { l.setFont({}); }},
        {"a rectangle turned inside out",
         [](TextLabel& l) {
             // Child puts both anchors on one point, so the size delta is the size itself and the
             // width becomes -10.
             l.rectTransform().setSizeDelta({-10, 40});
         }},
    };
    // A round first undoes what the previous case broke and lays out eleven characters again, so
    // that there are old records which could go stale.
    for (const Case& c : cases) {
        label.setText("Hello <link=w>world</link>");
        label.setFont(Font::GetDefault());
        label.rectTransform().setSizeDelta({320, 40});
        ASSERT_EQ(label.textInfo().characterCount, 11) << c.what;
        c.breakLayout(label);
        label.setText("<link=s>a</link>");
        TextInfo info = label.textInfo();
        EXPECT_EQ(info.characterCount, 0) << c.what;
        EXPECT_TRUE(info.characterInfo.empty()) << c.what;
        EXPECT_TRUE(info.lineInfo.empty()) << c.what;
        // The links belong to the text, laid out or not.
        ASSERT_EQ(info.linkCount, 1) << c.what;
        EXPECT_EQ(info.linkInfo[0].linkId, "s") << c.what;
        EXPECT_EQ(label.FindIntersectingLink({5, 110}, nullptr), -1) << c.what;
    }
}

TEST_F(TextLabelTest, TheUpdateManagerAsksForAMeshAndTakesTheAskingBack) {
    SceneObject& root = MakeCanvas();
    auto& label = Child(root, "Label", {0, 100}, {320, 40}).AddComponent<TextLabel>();
    label.setText("ask");
    Frames(1);
    // The first frame makes the mesh; from here on a changed version means that a frame made
    // another.
    const std::uint64_t made = label.meshVersion();
    Frames(1);
    EXPECT_EQ(label.meshVersion(), made);  // nothing changed, nothing made
    TextUpdateManager::RegisterTextElementForGraphicRebuild(label);
    Frames(1);
    EXPECT_NE(label.meshVersion(), made);
    const std::uint64_t again = label.meshVersion();
    // Asking and taking back both happen before a frame runs, so that frame finds no request and
    // the version stands.
    TextUpdateManager::RegisterTextElementForGraphicRebuild(label);
    TextUpdateManager::UnRegisterTextElementForRebuild(label);
    Frames(1);
    EXPECT_EQ(label.meshVersion(), again);
    // A later change asks again.
    label.setText("asked");
    Frames(1);
    EXPECT_NE(label.meshVersion(), again);
}

}  // namespace
