/*
 * Exercises how the asset catalogue reads its manifest and counts references on the bundles listed
 * there. Each test writes bundles and an index into the fixture's static folder, calls
 * Assets::InitializeLocal to build the catalogue, and then loads, references or unloads through
 * Assets. Releases show only after Frames has run, so counts are read after it. A message that a
 * step should log is announced with ExpectLogged before that step runs.
 */
#include "CatalogueFixture.h"
#include "core/assets/AssetBundleReference.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/TextAsset.h"
#include "host/object/Fields.h"

namespace Dorva::Testing {
namespace {

class ManifestTest : public CatalogueFixture {
protected:
    /// A depends on B, B on C; each holds one text asset.
    void Chain() {
        // The trailing numbers are positions in this same list: a.awb's {1} means b.awb and
        // b.awb's {2} means c.awb. Reordering the bundles therefore changes the dependencies.
        Package({{"a.awb", {{"Assets/ResourcesAB/A.bytes", "a"}}, {1}},
                 {"b.awb", {{"Assets/ResourcesAB/B.bytes", "b"}}, {2}},
                 {"c.awb", {{"Assets/ResourcesAB/C.bytes", "c"}}}});
        Assets::InitializeLocal();
    }
    static std::vector<int> Counts() {
        std::vector<int> counts;
        // Follows catalogue order, which for Chain is a, b, c, so each count can be matched to its
        // bundle by position.
        for (AssetBundleReference* bundle : Assets::bundles()) {
            counts.push_back(bundle->referenceCount());
        }
        return counts;
    }
    static std::vector<std::string> OpenFiles() {
        std::vector<std::string> names;
        // Asks the host rather than the catalogue, so a bundle left open after its count fell to
        // zero would still show up here.
        for (Orrin::AssetBundle* bundle : Orrin::AssetBundle::GetAllLoadedAssetBundles()) {
            names.push_back(bundle->name());
        }
        return names;
    }
};

TEST_F(ManifestTest, TypesGiveTheirExtension) {
    auto type = [](const char* name) {
        // Static, because the lambda returns the address and the caller dereferences it after the
        // lambda has ended.
        static Orrin::TypeInfo sprite("Orrin.Sprite", &Orrin::Object::StaticType(), nullptr, false,
                                      nullptr);
        static Orrin::TypeInfo font("Orrin.Font", &Orrin::Object::StaticType(), nullptr, false,
                                    nullptr);
        return std::string(name) == "sprite" ? &sprite : &font;
    };
    // Backslashes become slashes and the type supplies the missing extension. A path that already
    // has one keeps it whatever the type, as Hero.jpg does when asked for as a font.
    EXPECT_EQ(Assets::GetFileNameWithType("UI\\Icons\\Hero", *type("sprite")), "UI/Icons/Hero.png");
    EXPECT_EQ(Assets::GetFileNameWithType("UI\\Icons\\Hero", *type("font")), "UI/Icons/Hero.ttf");
    EXPECT_EQ(Assets::GetFileNameWithType("UI/Icons/Hero.jpg", *type("font")), "UI/Icons/Hero.jpg");
    EXPECT_EQ(Assets::GetFileNameWithType("UI/Main", Orrin::SceneObject::StaticType()),
              "UI/Main.prefab");
    EXPECT_EQ(Assets::GetFileNameWithType("Lua/A.lua", Orrin::TextAsset::StaticType()),
              "Lua/A.lua");
    EXPECT_EQ(Assets::GetFileNameWithType("Lua/A", Orrin::TextAsset::StaticType()), "Lua/A.bytes");
}

TEST_F(ManifestTest, DirectoryIndexNamesTheAssetInsideItsBundle) {
    Package({{"ui.awb", {}}}, {}, {"first/", "second/"});
    // The manifest lists the request path; the bundle holds it under its directory.
    AssetsManifest manifest;
    manifest.directories = {"first/", "second/"};
    // The asset's directory index counts from one: 2 picks "second/", the second entry of
    // directories. Counting from zero would put it past the end of the list.
    manifest.bundles.push_back({"ui.awb", {{"Assets/ResourcesAB/UI/X.bytes", 2}}, {}, {}, 1, 0});
    Orrin::BundleWriter index;
    index.Add(std::string(AssetsManifest::AssetName), "Dorva.AssetsManifest", manifest.Write());
    index.WriteTo(staticFolder() / std::string(AssetsManifest::BundleName));
    Orrin::BundleWriter ui;
    ui.Add("second/Assets/ResourcesAB/UI/X.bytes", "Orrin.TextAsset", std::string_view("x"));
    ui.WriteTo(staticFolder() / "ui.awb");
    Assets::InitializeLocal();

    std::string path = "Assets/ResourcesAB/UI/X.bytes";
    std::string name;
    // The returned bundle is the owner, and name receives the asset's name inside it: "second/"
    // followed by the request path.
    EXPECT_EQ(Assets::GetAssetName(path, name), Assets::bundles()[0]);
    EXPECT_EQ(name, "second/Assets/ResourcesAB/UI/X.bytes");
    auto* text = Assets::LoadAsset<Orrin::TextAsset>("UI/X.bytes");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "x");
}

TEST_F(ManifestTest, ReferencesOpenDependenciesFirstAndCloseThemAfter) {
    Chain();
    AssetBundleReference& a = *Assets::bundles()[0];
    // One Ref on a.awb reaches the whole chain. Dependencies open before the bundle that needs
    // them, hence the order c, b, a, and each count becomes 1.
    a.Ref(true);
    EXPECT_EQ(OpenFiles(), (std::vector<std::string>{"c.awb", "b.awb", "a.awb"}));
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1}));
    // A repeated Ref(true) adds nothing while the first still stands, so callers cannot stack
    // counts by calling it again.
    a.Ref(true);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1}));

    // The Shared handle keeps the text asset in use, and that alone must keep a.awb and, through
    // it, b.awb and c.awb open across an unload pass.
    Orrin::Shared<Orrin::Object> holder(
        Assets::LoadAsset("A.bytes", Orrin::TextAsset::StaticType()));
    Assets::UnloadUnusedAssets();
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1}));

    // With the last holder gone the next pass releases a.awb, which in turn gives back its count
    // on b.awb, and that one on c.awb.
    holder.Reset();
    Assets::UnloadUnusedAssets();
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(OpenFiles().empty());
}

TEST_F(ManifestTest, AMissingBundleFileIsRaisedToTheLoader) {
    Package({{"gone.awb", {{"Assets/ResourcesAB/G.bytes", "g"}}}});
    // Rewrites the index to list just the manifest bundle. The manifest still names gone.awb, but
    // the stored files have no entry for it, so the catalogue starts normally and the failure
    // comes at load time.
    WriteText(staticFolder() / "VqPkgAssets.dat",
              std::string(AssetsManifest::BundleName) + ",1,0\n");
    Assets::InitializeLocal();
    try {
        Assets::LoadAsset("G.bytes", Orrin::TextAsset::StaticType());
        FAIL() << "no error";
    } catch (const Orrin::Error& error) {
        EXPECT_EQ(error.message(), "Can't Find AssetBundle By Bundle. [gone.awb]");
    }
    // Asynchronously the same error is logged and the load answers nil, counted back.
    bool answered = false;
    // The flag turns true only when the callback runs with a null asset, so neither a callback
    // that never came nor a real asset would pass.
    Assets::LoadAssetAsyncLorvex(
        "G.bytes", Orrin::TextAsset::StaticType(),
        [&](Orrin::Object* asset, const std::string&) { answered = asset == nullptr; });
    ExpectLogged("Can't Find AssetBundle By Bundle. [gone.awb]");
    Frames(6);
    EXPECT_TRUE(answered);
    // The failed load must also leave the running count, or the catalogue would seem busy for
    // ever.
    EXPECT_EQ(Assets::asyncLoadCount(), 0);
}

TEST_F(ManifestTest, MainShaderBundleIsCountedThriceAndStays) {
    Package({{"DorvaOrrinShaders.awb", {{"Assets/ResourcesAB/S.bytes", "s"}}}});
    Assets::InitializeLocal();
    // A single Ref(true) takes this bundle to 3. The unload pass gives back one, and the remaining
    // 2 keep it open although nothing uses its asset.
    Assets::bundles()[0]->Ref(true);
    EXPECT_EQ(Assets::bundles()[0]->referenceCount(), 3);
    Assets::UnloadUnusedAssets();
    Frames(3);
    EXPECT_EQ(Assets::bundles()[0]->referenceCount(), 2);
    EXPECT_NE(Assets::bundles()[0]->assetBundle(), nullptr);
}

TEST_F(ManifestTest, MalformedManifestsAreUnreadable) {
    struct Case {
        const char* name;
        std::string text;
    };
    // In "loop" two bundles depend on each other; in "self" one depends on itself. Index 5 points
    // past a list of one bundle, and directory index 1 past an empty list. The last text ends
    // before its object closes.
    const std::vector<Case> cases = {
        {"loop", R"({"directories": [], "bundles": [
            {"name": "a", "assets": [], "depends": [1]}, {"name": "b", "assets": [], "depends": [0]}]})"},
        {"self",
         R"({"directories": [], "bundles": [{"name": "a", "assets": [], "depends": [0]}]})"},
        {"bundle index",
         R"({"directories": [], "bundles": [{"name": "a", "assets": [], "depends": [5]}]})"},
        {"directory index", R"({"directories": [], "bundles": [
            {"name": "a", "assets": [{"path": "x", "index": 1}]}]})"},
        {"not json", "{"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Orrin::BundleWriter writer;
        writer.Add(std::string(AssetsManifest::AssetName), "Dorva.AssetsManifest",
                   std::string_view(each.text));
        writer.WriteTo(staticFolder() / std::string(AssetsManifest::BundleName));
        WriteText(staticFolder() / "VqPkgAssets.dat",
                  std::string(AssetsManifest::BundleName) + ",1,0\n");
        ExpectLogged("the manifest is unreadable");
        ExpectLogged("holds no readable manifest");
        // Each case overwrites the manifest of the one before. The failure is logged in two
        // messages and not thrown, and the catalogue ends up empty.
        Assets::InitializeLocal();
        EXPECT_TRUE(Assets::bundles().empty());
    }
}

TEST_F(ManifestTest, WithoutAManifestNoEmptiedSlotRemains) {
    Chain();
    EXPECT_EQ(Assets::bundles().size(), 3u);
    fs::remove(staticFolder() / std::string(AssetsManifest::BundleName));
    ExpectLogged("cannot open the bundle");
    // Starting again must drop the three bundles of the first start altogether, not keep three
    // slots with nothing in them.
    Assets::InitializeLocal();
    EXPECT_TRUE(Assets::bundles().empty());
}

}  // namespace
}  // namespace Dorva::Testing
