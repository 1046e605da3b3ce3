#include "CatalogueFixture.h"
#include "core/assets/AssetBundleReference.h"
#include "core/assets/PrefabObject.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/object/World.h"

namespace Dorva::Testing {
namespace {

using Orrin::SceneObject;
using Orrin::TextAsset;

class LoadingTest : public CatalogueFixture {
protected:
    LoadingTest() {
        Package({{"ui.awb",
                  {{"Assets/ResourcesAB/UI/Main.prefab", "Main"},
                   {"Assets/ResourcesAB/UI/A.bytes", "a"}}},
                 {"single.awb", {{"Assets/ResourcesAB/One.bytes", "one"}}, {}, {}, 0},
                 {"battle.awb", {{"Assets/Scenes/Battle.scene", "{}"}}, {}, {"Battle"}}});
        Orrin::BundleWriter builtIn;
        builtIn.Add("UI/Builtin.txt", "Orrin.TextAsset", std::string_view("built in"));
        builtIn.Add("UI/Main.prefab", "Test.Template", std::string_view("BuiltInMain"));
        builtIn.WriteTo(m_root / "builtin.bundle");
        Orrin::Resources::Mount(m_root / "builtin.bundle");
        Assets::InitializeLocal();
        m_finished = Orrin::LogMessageReceived(
            [this](const std::string& text, const std::string&, Orrin::LogType) {
                m_passes += text == "UnloadUnusedAssetsAsync Finish";
            });
        Orrin::Log::messageReceived().Add(m_finished);
    }
    ~LoadingTest() override { Orrin::Log::messageReceived().Remove(m_finished); }

    AssetBundleReference& Bundle(int index) { return *Assets::bundles()[std::size_t(index)]; }
    void Pass() {
        Assets::UnloadUnusedAssets();
        Frames(2);
    }

    Orrin::LogMessageReceived m_finished;
    int m_passes = 0;
};

TEST_F(LoadingTest, SynchronousLoadsNormaliseThePathAndCacheByType) {
    auto* main =
        dynamic_cast<SceneObject*>(Assets::LoadAsset("UI/Main", SceneObject::StaticType()));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main");
    ASSERT_NE(main->GetComponent<PrefabObject>(), nullptr);
    EXPECT_EQ(main->GetComponent<PrefabObject>()->path, "Assets/ResourcesAB/UI/Main.prefab");
    EXPECT_EQ(Assets::LoadAsset("UI/Main", SceneObject::StaticType()), main);
    EXPECT_EQ(Assets::LoadAsset("Assets/ResourcesAB/UI/Main.prefab", SceneObject::StaticType()),
              main);

    Orrin::Object* marker = Assets::LoadAsset("UI/Main", Marker::StaticType());
    EXPECT_EQ(marker, main->GetComponent<Marker>());
    EXPECT_EQ(Assets::LoadAsset<TextAsset>("UI/A")->text(), "a");
    EXPECT_EQ(Assets::LoadAsset<TextAsset>("UI/Builtin")->text(), "built in");
    ExpectLogged("LoadAsset null :Assets/ResourcesAB/UI/Nothing");
    EXPECT_EQ(Assets::LoadAsset("UI/Nothing", TextAsset::StaticType()), nullptr);
    EXPECT_EQ(Assets::GetUsedAssets(),
              (std::set<std::string>{"Assets/ResourcesAB/UI/A.bytes",
                                     "Assets/ResourcesAB/UI/Builtin.bytes",
                                     "Assets/ResourcesAB/UI/Main.prefab"}));
}

TEST_F(LoadingTest, ADeadObjectIsFetchedAgain) {
    Orrin::Ref<Orrin::Object> first = Assets::LoadAsset("UI/A.bytes", TextAsset::StaticType());
    Pass();
    EXPECT_FALSE(first);
    Orrin::Ref<Orrin::Object> second = Assets::LoadAsset("UI/A.bytes", TextAsset::StaticType());
    EXPECT_TRUE(second);
    EXPECT_FALSE(first == second);
}

TEST_F(LoadingTest, ASingleAssetBundleClosesRightAfterItsLoad) {
    auto* one = Assets::LoadAsset<TextAsset>("One.bytes");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(Bundle(1).assetBundle(), nullptr);
    EXPECT_TRUE(Bundle(1).used());
    EXPECT_EQ(one->text(), "one");
}

TEST_F(LoadingTest, AsynchronousLoadsFinishWithinFourFramesAndFailedOnesFinishEmpty) {
    auto found = Assets::LoadAssetAsync("Assets/ResourcesAB/UI/A.bytes", TextAsset::StaticType());
    auto missing =
        Assets::LoadAssetAsync("Assets/ResourcesAB/UI/Gone.bytes", TextAsset::StaticType());
    auto builtIn = Assets::LoadAssetAsync("UI/Main", SceneObject::StaticType());
    std::string keyed;
    Assets::LoadAssetAsyncLorvex("UI/A.bytes", TextAsset::StaticType(),
                                 [&](Orrin::Object* asset, const std::string& key) {
                                     keyed = key + "=" + static_cast<TextAsset*>(asset)->text();
                                 });
    EXPECT_EQ(Assets::asyncLoadCount(), 1);
    EXPECT_FALSE(found->isDone());
    Frames(6);
    EXPECT_TRUE(found->isDone() && missing->isDone() && builtIn->isDone());
    EXPECT_EQ(static_cast<TextAsset*>(found->asset())->text(), "a");
    EXPECT_EQ(missing->asset(), nullptr);
    // Not in the manifest as given: the built-in template of that name.
    ASSERT_NE(builtIn->asset(), nullptr);
    EXPECT_EQ(builtIn->asset()->name(), "BuiltInMain");
    EXPECT_EQ(keyed, "UI/A.bytes=a");
    SceneObject* copy = nullptr;
    Assets::LoadAssetAsyncLorvex(
        "UI/Main.prefab", SceneObject::StaticType(),
        [&](Orrin::Object* made, const std::string&) { copy = dynamic_cast<SceneObject*>(made); },
        true);
    Frames(6);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Main(Clone)");
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(Assets::asyncLoadCount(), 0);
}

TEST_F(LoadingTest, DroppingEverythingAbandonsLoadsInFlight) {
    bool called = false;
    Assets::LoadAssetAsync("Assets/ResourcesAB/UI/A.bytes", TextAsset::StaticType(),
                           [&](Orrin::Object*) { called = true; });
    Assets::UnloadAllAssets();
    Frames(6);
    EXPECT_FALSE(called);
    auto again = Assets::LoadAssetAsync("Assets/ResourcesAB/UI/A.bytes", TextAsset::StaticType());
    Frames(6);
    EXPECT_NE(again->asset(), nullptr);
}

TEST_F(LoadingTest, ABundleStaysInUseWhileACopyOfItsTemplateLives) {
    auto* main = Assets::LoadAsset<SceneObject>("UI/Main");
    ASSERT_NE(main, nullptr);
    SceneObject& copy = SceneObject::Copy(*main);
    Pass();
    EXPECT_TRUE(Bundle(0).used());
    Orrin::Object::DestroyImmediate(&copy);
    Pass();
    EXPECT_FALSE(Bundle(0).used());
    EXPECT_EQ(Bundle(0).referenceCount(), 0);
    EXPECT_EQ(Bundle(0).assetBundle(), nullptr);
}

TEST_F(LoadingTest, ASceneOfTheBundleKeepsItAndUnloadingScenesStartsThePass) {
    Orrin::Scene& battle = world().CreateScene("Battle");
    Assets::LoadScene("Assets/Scenes/Battle.scene");
    EXPECT_TRUE(Bundle(2).used());
    Pass();
    EXPECT_TRUE(Bundle(2).used());
    EXPECT_EQ(m_passes, 1);

    // Still loading counts as loaded.
    Assets::SetSceneLoadingQuery([](std::string_view name) { return name == "Battle"; });
    world().UnloadScene(battle);
    Frames(2);
    EXPECT_EQ(m_passes, 2);
    EXPECT_TRUE(Bundle(2).used());
    Assets::SetSceneLoadingQuery({});
    Orrin::Scene& again = world().CreateScene("Battle");

    world().UnloadScene(world().CreateScene("empty"));
    Frames(2);
    EXPECT_EQ(m_passes, 2);
    world().UnloadScene(again);
    Frames(2);
    EXPECT_EQ(m_passes, 3);
    EXPECT_FALSE(Bundle(2).used());
}

TEST_F(LoadingTest, BytesComeFromAbsolutePathsOrTheCatalogueOnly) {
    WriteText(staticFolder() / "Lua/raw.bytes", "raw");
    WriteText(staticFolder() / "VqPkgAssets.dat",
              ReadText(staticFolder() / "VqPkgAssets.dat") + "Lua/raw.bytes,1,1\n");
    Assets::InitializeLocal();
    const fs::path stray = fs::current_path() / "Lua-stray.bytes";
    WriteText(stray, "stray");

    EXPECT_EQ(Assets::LoadBytes((m_root / "streaming/StaticAssets/Lua/raw.bytes").string()),
              Bytes({'r', 'a', 'w'}));
    EXPECT_EQ(Assets::LoadBytes("Lua-stray.bytes"), std::nullopt);
    EXPECT_EQ(Assets::LoadBytes("Lua/raw.bytes"), Bytes({'r', 'a', 'w'}));
    EXPECT_EQ(Assets::LoadBytes((assetsFolder() / "Lua/raw.bytes").string()),
              Bytes({'r', 'a', 'w'}));
    EXPECT_EQ(Assets::LoadBytes("Lua/none.bytes"), std::nullopt);
    fs::remove(stray);
}

}  // namespace
}  // namespace Dorva::Testing
