/*
 * Exercises sprite lookup by name in an atlas and the way an image holds on to the sprite it
 * found. The fixture fills the atlas's two parallel stored lists and then calls OnAfterRead, which
 * turns them into the name map that lookups use. A test that edits those lists afterwards has to
 * call OnAfterRead again before its lookups. The later tests cover sprites loaded on demand, lists
 * that do not match, and when an image repeats its lookup.
 */
#include "ui/widgets/text/UIAtlas.h"

#include "UIFixture.h"
#include "host/object/SceneObject.h"
#include "support/ThrownKind.h"
#include "ui/widgets/Catalogue.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {
namespace {

using Testing::MakeSprite;

class AtlasTest : public UIFixture {
protected:
    // Sprites are named after their atlas, so sprite "x" of atlas "A" is "A.x" and an expected
    // name shows which atlas answered.
    UIAtlas& Atlas(const std::string& name, std::vector<std::string> names) {
        auto* object = new Orrin::SceneObject(name);
        auto& atlas = object->AddComponent<UIAtlas>();
        for (const std::string& sprite : names) {
            atlas.m_SpriteNames.push_back(sprite);
            atlas.m_Sprites.push_back(MakeSprite(name + "." + sprite));
        }
        atlas.OnAfterRead();
        return atlas;
    }
    static std::string NameOf(const Orrin::Shared<Orrin::Sprite>& sprite) {
        return sprite ? sprite->name() : "none";
    }
};

TEST_F(AtlasTest, LookupsFollowTheReplacementChainAndTheFirstNameWins) {
    UIAtlas& a = Atlas("A", {"x", "x"});
    // Both duplicates would otherwise be called "A.x"; renaming the second one makes it visible
    // which entry wins.
    a.m_Sprites[1] = MakeSprite("A.second");
    a.OnAfterRead();
    EXPECT_EQ(NameOf(a.GetSprite("x")), "A.x");
    UIAtlas& b = Atlas("B", {"y"});
    UIAtlas& c = Atlas("C", {"x"});
    a.replacement = Orrin::Ref<UIAtlas>(&b);
    b.replacement = Orrin::Ref<UIAtlas>(&c);
    EXPECT_EQ(NameOf(a.GetSprite("x")), "C.x");
    EXPECT_EQ(NameOf(a.GetSprite("y")), "none");  // only the end of the chain answers
    // This closes the ring A, B, C, A. A lookup has no end of chain to reach and must raise an
    // error instead of looping.
    c.replacement = Orrin::Ref<UIAtlas>(&a);
    EXPECT_EQ(Orrin::Testing::ThrownKind([&] { a.GetSprite("x"); }),
              Orrin::ErrorKind::InvalidOperation);
}

TEST_F(AtlasTest, SpritesOnDemandComeFromAFolderOrFromPathsByFileName) {
    Testing::ReadSpritesByName();
    // The three files share the file name sword.png, so the text in the third column tells which
    // path was loaded.
    Testing::Catalogue files({{"Icons/sword.png", "Orrin.Sprite", "from folder"},
                              {"Art/UI/sword.png", "Orrin.Sprite", "from path"},
                              {"Art/Old/sword.png", "Orrin.Sprite", "older path"}});
    UIAtlas& folder = Atlas("Folder", {"a", "b", "c"});
    folder.m_DirectoryName = "Icons";
    folder.m_ExtensionName = ".png";
    // "sword" is not a stored name, so it is composed from the settings as Icons, sword and .png.
    // The stored name "a" still comes from the atlas's own list.
    EXPECT_EQ(NameOf(folder.GetSprite("sword")), "from folder");
    EXPECT_EQ(NameOf(folder.GetSprite("a")), "Folder.a");

    UIAtlas& paths = Atlas("Paths", {});
    paths.m_SpritePaths = {"Art/Old/sword.png", "Art/UI/sword.png"};
    // Both paths reduce to the key "sword" here, and the later entry replaces the earlier one.
    paths.OnAfterRead();
    EXPECT_EQ(NameOf(paths.GetSprite("sword")), "from path");  // the last path wins
    EXPECT_EQ(NameOf(paths.GetSprite("shield")), "none");
    EXPECT_EQ(folder.spriteCount() + paths.spriteCount(), 5);
}

TEST_F(AtlasTest, StoredListsOfDifferentLengthsAreAnErrorAndLeaveNoMap) {
    UIAtlas& atlas = Atlas("Broken", {"a"});
    atlas.m_SpriteNames.push_back("b");
    try {
        atlas.OnAfterRead();
        ADD_FAILURE() << "no error";
    } catch (const Orrin::Error& error) {
        EXPECT_NE(std::string(error.what()).find("there are 2 keys and 1 values"),
                  std::string::npos);
    }
    // The fixture had already built a map holding "a", so an empty map shows that a failed read
    // also discards the earlier result.
    EXPECT_TRUE(atlas.m_SpriteDict.empty());
}

TEST_F(AtlasTest, ImagesLookUpOnlyWhenAtlasOrNameChanges) {
    UIAtlas& atlas = Atlas("A", {"gem"});
    auto* object = new Orrin::SceneObject("Icon");
    auto& image = object->AddComponent<UIImage>();
    image.setSpriteName("gem");
    EXPECT_EQ(NameOf(image.sprite()), "none");  // no atlas yet
    image.setForceNativeSize(true);
    image.setAtlas(&atlas);
    EXPECT_EQ(NameOf(image.sprite()), "A.gem");

    // Changing the map behind the image's back makes a fresh lookup visible. Setting the same name
    // and atlas again keeps "A.gem", while going through "missing" and back finds "swapped".
    atlas.m_SpriteDict["gem"] = MakeSprite("swapped");
    image.setSpriteName("gem");
    image.setAtlas(&atlas);
    EXPECT_EQ(NameOf(image.sprite()), "A.gem");
    image.setSpriteName("missing");
    EXPECT_EQ(NameOf(image.sprite()), "none");
    image.setSpriteName("gem");
    EXPECT_EQ(NameOf(image.sprite()), "swapped");
}

}  // namespace
}  // namespace Dorva
