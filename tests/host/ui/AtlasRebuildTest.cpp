#include "UIFixture.h"

#include "host/object/SceneObject.h"
#include "host/render/Texture2D.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"
#include "host/ui/FontUpdateTracker.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace Orrin;

namespace {

class AtlasRebuildTest : public UIFixture {};

// The atlas grows while the second label's glyphs are rendered, so every label of the font lays
// out again from inside that label's layout: the second one itself first, then the first one.
// Each must still draw its own glyphs.
TEST_F(AtlasRebuildTest, ALabelLaidOutDuringAnothersLayoutLeavesItsGlyphsAlone) {
    SceneObject& root = MakeCanvas();
    const std::string faces[] = {"DejaVuSans.ttf"};
    Shared<Font> font = Font::CreateDynamicFontFromOSFont(faces, 40);
    auto& second = Child(root, "Second", {10, 100}, {4000, 200}).AddComponent<Text>();
    second.setFont(font);
    second.setFontSize(120);
    auto& first = Child(root, "First", {10, 400}, {200, 60}).AddComponent<Text>();
    first.setFont(font);
    first.setFontSize(40);
    first.setText("xy");
    Frames(1);
    ASSERT_EQ(first.meshVertices().size(), 8u);

    // Enough large glyphs that the atlas cannot hold them at its present size.
    std::string many;
    for (char c = 'A'; c <= 'Z'; ++c) {
        many += c;
    }
    for (char c = 'a'; c <= 'w'; ++c) {
        many += c;
    }
    const std::uint64_t before = font->atlasVersion();
    second.setText(many);
    Frames(1);
    ASSERT_NE(font->atlasVersion(), before) << "the atlas did not grow: the test shows nothing";
    ASSERT_EQ(second.meshVertices().size(), 4 * many.size());
    EXPECT_EQ(first.meshVertices().size(), 8u);

    // Every quad of the second label has the texture corners its own character has now.
    const float width = static_cast<float>(font->texture()->width());
    for (std::size_t i = 0; i < many.size(); ++i) {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(static_cast<unsigned char>(many[i]), info, 120));
        const float expected = std::min(std::min(info.uvBottomLeft.x, info.uvTopRight.x),
                                        std::min(info.uvTopLeft.x, info.uvBottomRight.x));
        float lowest = second.meshVertices()[4 * i].uv0.x;
        for (int k = 1; k < 4; ++k) {
            lowest = std::min(lowest, second.meshVertices()[4 * i + k].uv0.x);
        }
        EXPECT_NEAR(lowest, expected, 0.5f / width) << "quad " << i << " of \"" << many << "\"";
    }
}

TEST_F(AtlasRebuildTest, EnabledLabelsAreTrackedAndOnlyThoseOfTheRebuiltFontLayOutAgain) {
    SceneObject& root = MakeCanvas();
    const std::string faces[] = {"DejaVuSans.ttf"};
    Shared<Font> own = Font::CreateDynamicFontFromOSFont(faces, 20);
    auto& mine = Child(root, "Mine", {10, 100}, {200, 60}).AddComponent<Text>();
    mine.setFont(own);
    mine.setText("a");
    auto& other = Child(root, "Other", {10, 200}, {200, 60}).AddComponent<Text>();
    other.setText("b");
    EXPECT_TRUE(FontUpdateTracker::IsTracked(mine));
    EXPECT_TRUE(FontUpdateTracker::IsTracked(other));
    Frames(1);
    const std::uint64_t mineBefore = mine.meshVersion();
    const std::uint64_t otherBefore = other.meshVersion();
    Font::textureRebuilt().Raise(*own);
    Frames(1);
    EXPECT_NE(mine.meshVersion(), mineBefore);
    EXPECT_EQ(other.meshVersion(), otherBefore);

    other.setEnabled(false);
    EXPECT_FALSE(FontUpdateTracker::IsTracked(other));
    other.setEnabled(true);
    EXPECT_TRUE(FontUpdateTracker::IsTracked(other));
    Object::DestroyImmediate(&mine.sceneObject());
    EXPECT_EQ(FontUpdateTracker::trackedTexts(), std::vector<Text*>{&other});
    Font::textureRebuilt().Raise(*own);  // nobody left to tell
    Frames(1);
}

}  // namespace
