/*
 * Exercises ResMgr, the layer that shares asynchronous loads between callers and makes instances
 * of prefabs, on top of the Assets catalogue. The fixture packs one bundle with a prefab and a
 * text asset and initialises the catalogue before each test. Requests for the same key join one
 * waiting list; Frames then lets the load finish and the callbacks run. Other tests cover parents
 * destroyed meanwhile, a catalogue dropped under waiting requests, and assets kept alive across
 * unload passes.
 */
#include "CatalogueFixture.h"
#include "core/assets/AssetBundleReference.h"
#include "core/assets/ResMgr.h"
#include "host/assets/TextAsset.h"
#include "host/object/Transform.h"

namespace Dorva::Testing {
namespace {

using Orrin::SceneObject;
using Orrin::TextAsset;

class ResMgrTest : public CatalogueFixture {
protected:
    ResMgrTest() {
        Package({{"ui.awb",
                  {{"Assets/ResourcesAB/UI/Main.prefab", "Main"},
                   {"Assets/ResourcesAB/UI/A.bytes", "a"}}}});
        Assets::InitializeLocal();
    }
};

TEST_F(ResMgrTest, CallersOfOnePathShareOneLoadAndAreServedInOrder) {
    std::vector<SceneObject*> instances;
    auto collect = [&](SceneObject* made) { instances.push_back(made); };
    // "UI/Main", "UI\Main" and "UI/Main.prefab" come down to the same path, so the four requests
    // that follow make one load and one waiting list.
    ResMgr::InstantiatePrefabAsync("UI/Main", collect);
    ResMgr::InstantiatePrefabAsync("UI\\Main", collect);
    SceneObject* shared = nullptr;
    // This caller gets the prefab itself, named "Main", while the others each get their own
    // instance, named "Main(Clone)".
    ResMgr::LoadByPathToGameObjAsync("UI/Main.prefab", [&](SceneObject* made) { shared = made; });
    ResMgr::InstantiatePrefabAsync("UI/Main", collect);
    EXPECT_EQ(Assets::asyncLoadCount(), 1);
    EXPECT_EQ(ResMgr::pendingLoads(), 1u);
    Frames(6);

    ASSERT_EQ(instances.size(), 3u);
    EXPECT_NE(instances[0], instances[1]);
    EXPECT_NE(instances[1], instances[2]);
    EXPECT_EQ(instances[0]->name(), "Main(Clone)");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->name(), "Main");
    EXPECT_EQ(ResMgr::pendingLoads(), 0u);
}

TEST_F(ResMgrTest, AWaiterWhoseParentDiedIsSkippedWithAWarning) {
    auto* parent = new SceneObject("Parent");
    auto* kept = new SceneObject("Kept");
    SceneObject* intoDead = nullptr;
    SceneObject* intoKept = nullptr;
    ResMgr::InstantiatePrefabAsyncWithPartent(
        "UI/Main", [&](SceneObject* o) { intoDead = o; }, &parent->transform());
    ResMgr::InstantiatePrefabAsyncWithPartent(
        "UI/Main", [&](SceneObject* o) { intoKept = o; }, &kept->transform());
    // Destroyed after the request and before the load returns. The first waiter is then passed
    // over with a log message saying that the parent of Main is gone, and the second, in the same
    // list, is still served.
    Orrin::Object::DestroyImmediate(parent);
    ExpectLogged("资源Main加载回来以后发现父对象已经销毁了");
    Frames(6);
    EXPECT_EQ(intoDead, nullptr);
    ASSERT_NE(intoKept, nullptr);
    EXPECT_EQ(intoKept->transform().parent(), &kept->transform());
}

TEST_F(ResMgrTest, TypedLoadsShareByKeyAndSceneObjectLoadsRunApart) {
    // A preload without a callback still opens the list that the typed request joins, since both
    // come down to UI/A.bytes as a TextAsset.
    ResMgr::PreLoadOtherAssetAsync("UI/A", TextAsset::StaticType());
    Orrin::Object* typed = nullptr;
    ResMgr::LoadAssetAsync("UI/A.bytes", TextAsset::StaticType(),
                           [&](Orrin::Object* o) { typed = o; });
    // The path is the same but the request is for a scene object, so it runs as a second load. The
    // empty callback is accepted.
    ResMgr::LoadByPathToGameObjAsync("UI/A.bytes", {});
    EXPECT_EQ(Assets::asyncLoadCount(), 2);
    Frames(6);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(static_cast<TextAsset*>(typed)->text(), "a");
}

TEST_F(ResMgrTest, DroppingTheCatalogueDropsTheWaitingListsSoLaterRequestsAnswer) {
    bool early = false;
    ResMgr::LoadAssetAsync("UI/A", TextAsset::StaticType(), [&](Orrin::Object*) { early = true; });
    // Were the old list to survive this call, the second request would join it and wait for a load
    // that no longer exists. With the list gone it starts a load of its own, and the early
    // callback is never run.
    Assets::UnloadAllAssets();
    EXPECT_EQ(ResMgr::pendingLoads(), 0u);
    Orrin::Object* late = nullptr;
    ResMgr::LoadAssetAsync("UI/A", TextAsset::StaticType(), [&](Orrin::Object* o) { late = o; });
    Frames(6);
    EXPECT_FALSE(early);
    EXPECT_NE(late, nullptr);
}

TEST_F(ResMgrTest, SynchronousInstancesAndTheirErrors) {
    auto* parent = new SceneObject("Parent");
    SceneObject* loose = ResMgr::InstantiatePrefab("UI/Main");
    SceneObject* under = ResMgr::InstantiatePrefab("UI/Main", &parent->transform(), false);
    ASSERT_TRUE(loose && under);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(under->transform().parent(), &parent->transform());

    // A missing prefab is logged twice, first by the load and then by InstantiatePrefab, and gives
    // null rather than an exception.
    ExpectLogged("LoadAsset null");
    ExpectLogged("InstantiatePrefab null :UI/None");
    EXPECT_EQ(ResMgr::InstantiatePrefab("UI/None"), nullptr);
    ExpectLogged("Prefab or parent is null :UI/Main");
    // The prefab exists here; passing true as the third argument makes the null parent an error.
    EXPECT_EQ(ResMgr::InstantiatePrefab("UI/Main", nullptr, true), nullptr);
}

TEST_F(ResMgrTest, KeepAliveSetsHoldAssetsAcrossUnloadPasses) {
    ResMgr::CacheAssets("UI/A", TextAsset::StaticType());
    // Unlike a Shared handle, this Ref does not keep the asset alive. It turns false after
    // ClearCache while still in scope, so until then the cache alone was holding the asset.
    Orrin::Ref<Orrin::Object> text = Assets::LoadAsset("UI/A", TextAsset::StaticType());
    ResMgr::UnloadAssetBundles();
    Frames(2);
    EXPECT_TRUE(text);
    EXPECT_TRUE(Assets::bundles()[0]->used());
    ResMgr::ClearCache();
    ResMgr::UnloadAssetBundles();
    Frames(2);
    EXPECT_FALSE(text);
    EXPECT_FALSE(Assets::bundles()[0]->used());
}

}  // namespace
}  // namespace Dorva::Testing
