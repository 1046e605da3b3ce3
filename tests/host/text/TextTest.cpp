#include "base/text/Utf.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/render/Texture2D.h"
#include "host/text/Font.h"
#include "host/text/HtmlColor.h"
#include "host/text/TextGenerator.h"
#include "support/HostFixture.h"

#include <cmath>
#include <string>

using namespace Orrin;

namespace {

class TextTest : public Testing::HostFixture {
protected:
    TextTest() {
        GpuContext::SetProvider(&Window::EnsureContext);
        font = Font::GetDefault();
    }

    TextGenerationSettings Settings(float width, float height, int size = 20) {
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = size;
        s.generationExtents = {width, height};
        s.pivot = {0, 1};  // the area's top-left corner at the origin
        return s;
    }

    // The x of a character's top-left vertex.
    float Left(const TextGenerator& g, int i) { return g.verts()[4 * i].position.x; }

    Shared<Font> font;
    TextGenerator generator;
};

TEST_F(TextTest, DefaultFontCoversLatinAndChineseThroughItsFallback) {
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasOwnCharacter(U'A'));
    EXPECT_FALSE(font->HasOwnCharacter(U'中'));
    EXPECT_TRUE(font->HasCharacter(U'中'));
    EXPECT_FALSE(font->HasCharacter(U'中', false));
    std::vector<char32_t> missing;
    EXPECT_FALSE(font->HasCharacters("A\xF0\x9F\x80\x80中\xF0\x9F\x80\x80", &missing, false));
    EXPECT_EQ(missing, (std::vector<char32_t>{0x1F000, U'中'}));
}

TEST_F(TextTest, FallbackGlyphsShareTheFontsOwnAtlas) {
    font->RequestCharactersInTexture("A中", 24);
    CharacterInfo latin, chinese;
    ASSERT_TRUE(font->GetCharacterInfo(U'A', latin, 24));
    ASSERT_TRUE(font->GetCharacterInfo(U'中', chinese, 24));
    EXPECT_GT(chinese.glyphWidth(), 15);
    EXPECT_GT(chinese.advance, latin.advance);
    EXPECT_NE(chinese.uvBottomLeft, latin.uvBottomLeft);
    // Corner (0, 0) of the atlas stays clear, for quads that must show nothing.
    EXPECT_EQ(font->texture()->GetPixel(0, 0).a, 0.0f);
    Rect uv = Rect::MinMaxRect(chinese.uvBottomLeft.x, chinese.uvBottomLeft.y, chinese.uvTopRight.x,
                               chinese.uvTopRight.y);
    int inked = 0;
    auto& texture = *font->texture();
    for (int y = static_cast<int>(uv.yMin() * texture.height());
         y < static_cast<int>(uv.yMax() * texture.height()); ++y) {
        for (int x = static_cast<int>(uv.xMin() * texture.width());
             x < static_cast<int>(uv.xMax() * texture.width()); ++x) {
            inked += texture.GetPixel(x, y).a > 0.5f;
        }
    }
    EXPECT_GT(inked, 40);
}

TEST_F(TextTest, EveryUnitOwnsFourVerticesPlusAnEndEntry) {
    ASSERT_TRUE(generator.Populate("<b>Hi</b> 中", Settings(400, 100)));
    const int units = 11;  // tags included
    EXPECT_EQ(generator.characterCount(), units + 1);
    EXPECT_EQ(generator.vertexCount(), 4 * (units + 1));
    ASSERT_EQ(generator.lineCount(), 1);
    EXPECT_EQ(generator.lines()[0].startCharIdx, 0);
    // Tag characters take no room: "H" starts where the text starts.
    EXPECT_EQ(generator.characters()[0].charWidth, 0);
    EXPECT_EQ(generator.characters()[3].cursorPos.x, 0);
    const auto& v = generator.verts();
    EXPECT_EQ(v[4 * 0].position, v[4 * 0 + 2].position);      // a tag's quad is a point
    EXPECT_LT(v[4 * 3].position.x, v[4 * 3 + 1].position.x);  // "H" is drawn
    EXPECT_GT(v[4 * 3].position.y, v[4 * 3 + 3].position.y);  // top above bottom
}

TEST_F(TextTest, ChineseWrapsWithoutBlanksAndNoLineStartsWithAClosingMark) {
    // Each ideograph is about 20 wide: 5 fit on a line of 110.
    ASSERT_TRUE(generator.Populate("一二三四五，六七八", Settings(110, 200)));
    ASSERT_EQ(generator.lineCount(), 2);
    int second = generator.lines()[1].startCharIdx;
    EXPECT_NE(second, 5) << "the comma may not start a line";
    EXPECT_EQ(second, 4);  // "五" goes down with its comma
}

TEST_F(TextTest, LatinWrapsAtBlanksAndBreaksAWordOnlyWhenItAloneIsTooWide) {
    ASSERT_TRUE(generator.Populate("aaa bbb ccc", Settings(70, 200)));
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 4);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 8);
    ASSERT_TRUE(generator.Populate("abcdefghijklmnop", Settings(50, 200)));
    EXPECT_GT(generator.lineCount(), 2);
}

TEST_F(TextTest, AlignsInsideTheArea) {
    generator.Populate("ab", Settings(200, 100));
    float textWidth = generator.characters()[2].cursorPos.x;
    for (auto [anchor, column] : {std::pair{TextAnchor::UpperLeft, 0},
                                  {TextAnchor::MiddleCenter, 1},
                                  {TextAnchor::LowerRight, 2}}) {
        auto s = Settings(200, 100);
        s.textAnchor = anchor;
        generator.Populate("ab", s);
        float expected =
            column == 0 ? 0 : (column == 1 ? std::round((200 - textWidth) / 2) : 200 - textWidth);
        EXPECT_NEAR(generator.characters()[0].cursorPos.x, expected, 0.5f) << column;
        float top = generator.lines()[0].topY;
        float height = static_cast<float>(generator.lines()[0].height);
        float expectedTop =
            column == 0 ? 0 : (column == 1 ? -std::round((100 - height) / 2) : -100 + height);
        EXPECT_NEAR(top, expectedTop, 0.5f) << column;
    }
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFitAndOverflowKeepsThem) {
    auto s = Settings(60, 30);
    generator.Populate("aa\nbb\ncc", s);
    EXPECT_EQ(generator.lineCount(), 1);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    generator.Populate("aa\nbb\ncc", s);
    EXPECT_EQ(generator.lineCount(), 3);
    s.lineSpacing = 2;
    generator.Populate("aa\nbb", s);
    EXPECT_NEAR(generator.lines()[1].topY, -static_cast<float>(generator.lines()[0].height), 0.5f);
    EXPECT_GT(generator.lines()[0].height, 40);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    auto s = Settings(300, 40);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 60;
    generator.Populate("Hello", s);
    int used = generator.fontSizeUsedForBestFit();
    EXPECT_GT(used, 20);
    EXPECT_LT(used, 40);
    EXPECT_LE(static_cast<float>(generator.lines()[0].height), 40.5f);
    s.generationExtents = {300, 400};
    generator.Populate("Hello", s);
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 60);
}

TEST_F(TextTest, RichTextSizeAndColourApplyToTheirCharacters) {
    generator.Populate("a<size=40>b</size><color=#FF0000>c</color>d", Settings(400, 100));
    const auto& v = generator.verts();
    auto height = [&](int i) { return v[4 * i].position.y - v[4 * i + 3].position.y; };
    int b = 10, c = 33, d = 42;
    EXPECT_GT(height(b), 1.5f * height(0));
    EXPECT_EQ(v[4 * c].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[4 * d].color, (Color32{255, 255, 255, 255}));
    // An unknown or unbalanced tag is plain text and takes room.
    generator.Populate("<x>a</b>", Settings(400, 100));
    EXPECT_GT(generator.characters()[0].charWidth, 0);
    EXPECT_GT(generator.characters()[5].charWidth, 0);
}

TEST_F(TextTest, PreferredSizeIsTheOneLineWidthAndTheWrappedHeight) {
    auto s = Settings(40, 10);
    float wide = generator.GetPreferredWidth("aaa bbb", s);
    generator.Populate("aaa bbb", Settings(1000, 100));
    EXPECT_NEAR(wide, generator.characters()[7].cursorPos.x, 0.5f);
    float oneLine = generator.GetPreferredHeight("a", s);
    EXPECT_NEAR(generator.GetPreferredHeight("aaa bbb", s), 2 * oneLine, 0.5f);
}

TEST_F(TextTest, BadInputDrawsSomethingSensible) {
    // Malformed bytes show the replacement character's glyph.
    ASSERT_TRUE(
        generator.Populate("a\xFF\xFE"
                           "b",
                           Settings(400, 100)));
    EXPECT_EQ(generator.characterCount(), 5);
    // A huge size is drawn at the largest size and still fits the atlas.
    auto huge = Settings(100000, 100000, 100000);
    ASSERT_TRUE(generator.Populate("W", huge));
    const auto& v = generator.verts();
    EXPECT_GT(v[1].position.x - v[0].position.x, 500);
    // A megabyte of text lays out.
    std::string big(1 << 20, 'x');
    for (std::size_t i = 64; i < big.size(); i += 64) {
        big[i] = ' ';
    }
    auto s = Settings(800, 600);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(generator.Populate(big, s));
    EXPECT_EQ(generator.characterCount(), (1 << 20) + 1);
    EXPECT_GT(generator.lineCount(), 1000);
    // Without a font nothing is made.
    EXPECT_FALSE(generator.Populate("x", TextGenerationSettings{}));
    EXPECT_EQ(generator.vertexCount(), 0);
}

TEST_F(TextTest, AGrownAtlasNotifiesAndKeepsCornersRight) {
    int raised = 0;
    FontTextureRebuilt listener([&](Font&) { ++raised; });
    Font::textureRebuilt().Add(listener);
    std::string many;
    for (char32_t c = U'一'; c < U'一' + 400; ++c) {
        Utf::Append(many, c);
    }
    font->RequestCharactersInTexture("A", 48);
    CharacterInfo before;
    font->GetCharacterInfo(U'A', before, 48);
    font->RequestCharactersInTexture(many, 48);
    EXPECT_GE(raised, 1);
    EXPECT_GT(font->texture()->width() * font->texture()->height(), 256 * 256);
    CharacterInfo after;
    font->GetCharacterInfo(U'A', after, 48);
    EXPECT_LT(after.uvTopRight.y, before.uvTopRight.y);  // same pixels, a larger texture
    Font::textureRebuilt().Remove(listener);
}

TEST_F(TextTest, ALayoutStartedInsideAnotherLeavesBothTheirOwnText) {
    // A label told that the atlas grew lays itself out again at once, inside the layout that
    // grew it.
    TextGenerator inner;
    FontTextureRebuilt listener([&](Font&) { inner.Populate("AB", Settings(400, 100, 48)); });
    Font::textureRebuilt().Add(listener);
    std::string many;
    for (char32_t c = U'一'; c < U'一' + 400; ++c) {
        Utf::Append(many, c);
    }
    font->RequestCharactersInTexture("A", 48);
    generator.Populate(many, Settings(4000, 4000, 48));
    Font::textureRebuilt().Remove(listener);
    ASSERT_GT(inner.vertexCount(), 0);

    TextGenerator alone;
    alone.Populate(many, Settings(4000, 4000, 48));
    ASSERT_EQ(generator.vertexCount(), alone.vertexCount());
    for (int i = 0; i < alone.vertexCount(); ++i) {
        ASSERT_EQ(generator.verts()[i].position, alone.verts()[i].position) << i;
        ASSERT_EQ(generator.verts()[i].uv0, alone.verts()[i].uv0) << i;
    }
}

TEST(HtmlColorTest, ReadsHexAndNames) {
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    };
    for (const Case& c : std::initializer_list<Case>{{"#FF0000", true, {255, 0, 0, 255}},
                                                     {"#00ff0080", true, {0, 255, 0, 128}},
                                                     {"#abc", true, {0xaa, 0xbb, 0xcc, 255}},
                                                     {"#abcd", true, {0xaa, 0xbb, 0xcc, 0xdd}},
                                                     {"Red", true, {255, 0, 0, 255}},
                                                     {"#12345", false, {}},
                                                     {"#GG0000", false, {}},
                                                     {"", false, {}},
                                                     {"nocolour", false, {}}}) {
        Color out = Color::Clear();
        EXPECT_EQ(HtmlColor::TryParse(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out.ToColor32(), c.color) << c.text;
        }
    }
    EXPECT_EQ(HtmlColor::ToStringRGBA(Color{1, 0, 0, 0.5f}), "FF000080");
}

}  // namespace
