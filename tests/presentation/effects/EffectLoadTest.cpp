/*
 * Runs effect loads from C++ and from Lua against the particle budget that EffectMgr keeps. A
 * counted load returns its host at once and reserves its stated number; when the effect arrives
 * some frames later its own count replaces the reservation, and its going off gives the particles
 * back. With nothing reserved or listed 400 are free, so the expected numbers are 400 less what is
 * held.
 */
#include "EffectFixture.h"
#include "presentation/effects/AssetAnysLoad.h"

namespace Dorva::Testing {
namespace {

using Orrin::SceneObject;

class EffectLoadTest : public EffectFixture {
protected:
    // Hit brings 30 particles for 2 seconds; Plain states neither, so it gets 0 particles and 1
    // second.
    EffectLoadTest() {
        Templates({{"Assets/ResourcesAB/Fx/Hit.prefab", "Hit:30:2"},
                   {"Assets/ResourcesAB/Fx/Plain.prefab", "Plain"}});
    }
    EffectMgr& mgr = EffectMgr::GetInstance();
};

TEST_F(EffectLoadTest, AReservationHoldsUntilTheEffectIsAdmitted) {
    SceneObject* got = nullptr;
    std::string key;
    ObjDelegate callBack([&](SceneObject* obj, std::string k) {
        got = obj;
        key = k;
    });
    SceneObject* host =
        EffectMgr::AsyncLoadAddEffect("Fx/Hit", 9, 3, {}, callBack, "k1", 0, true, false, 50);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "Hit");
    // 400 less the 50 reserved by the last argument; the template's own 30 plays no part until the
    // load arrives.
    EXPECT_EQ(mgr.GetFreeNumber(), 350);
    Frames(6);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(key, "k1");
    EXPECT_EQ(got->transform().parent(), &host->transform());
    EXPECT_EQ(mgr.m_loadParticleNumber, 0);
    EXPECT_EQ(mgr.GetFreeNumber(), 370) << "the effect's own 30 count now";
    ASSERT_EQ(mgr.m_list.size(), 1u);
    // At 30 frames a second, 61 frames last just over the 2 second play length.
    Frames(61);
    EXPECT_FALSE(host->activeSelf()) << "its load host goes off after the play length";
    EXPECT_EQ(mgr.GetFreeNumber(), 400);
}

TEST_F(EffectLoadTest, WithoutACountCheckNothingIsReservedOrListed) {
    EffectMgr::AsyncLoadAddEffect("Fx/Hit", 9, 3, {}, {}, std::nullopt, 0, false, false, 50);
    EXPECT_EQ(mgr.GetFreeNumber(), 400);
    Frames(6);
    EXPECT_TRUE(mgr.m_list.empty());
}

TEST_F(EffectLoadTest, AHostDestroyedBeforeItsLoadReleasesItsReservationOnce) {
    SceneObject* host =
        EffectMgr::AsyncLoadAddEffect("Fx/Hit", 9, 3, {}, {}, std::nullopt, 0, true, false, 50);
    // No frame has run yet, so the load is still pending and will find its parent gone.
    Orrin::Object::DestroyImmediate(host);
    EXPECT_EQ(mgr.m_loadParticleNumber, 0);
    EXPECT_TRUE(mgr.m_loadList.empty());
    ExpectLogged("");  // the facade's own warning about the dead parent
    Frames(6);
    EXPECT_EQ(mgr.GetFreeNumber(), 400);
}

TEST_F(EffectLoadTest, AHostDyingWithItsSceneTouchesNoOtherManager) {
    SceneObject* host =
        EffectMgr::AsyncLoadAddEffect("Fx/Hit", 9, 3, {}, {}, std::nullopt, 0, true, false, 50);
    // The manager goes first, so the host outlives the one that holds its reservation. A release
    // booked on the new manager would leave it at -50 reserved and 450 free. From here on mgr
    // refers to a destroyed object, so only fresh is read.
    Orrin::Object::DestroyImmediate(&mgr.sceneObject());
    EffectMgr& fresh = EffectMgr::GetInstance();
    Orrin::Object::DestroyImmediate(host);
    EXPECT_EQ(fresh.m_loadParticleNumber, 0) << "the reservation was never this one's";
    EXPECT_EQ(fresh.GetFreeNumber(), 400);
    ExpectLogged("");
    Frames(6);
}

TEST_F(EffectLoadTest, ALoadThatFailsOrBringsNoEffectIsReported) {
    // A non-null marker that is compared but not dereferenced: it tells a callback that delivered
    // null from one that did not run.
    SceneObject* got = reinterpret_cast<SceneObject*>(1);
    ObjDelegate callBack([&](SceneObject* obj, std::string) { got = obj; });
    EffectMgr::AsyncLoadAddEffect("Fx/Missing", 9, 3, {}, callBack, std::nullopt, 0, true, false,
                                  20);
    ExpectLogged("Fx/Missing");
    ExpectLogged("AnysLoad Obj Fx/Missing is Null.");
    Frames(6);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(mgr.m_loadParticleNumber, 20) << "held until the host goes";
}

TEST_F(EffectLoadTest, AnObjectWithoutAnEffectIsSwitchedOnOutsideTheBudget) {
    auto* plain = new SceneObject("plain");
    plain->SetActive(false);
    ExpectLogged("This effect not effect pro");
    EffectMgr::AddEffct(plain, 9, 3, {}, 0, true);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_TRUE(mgr.m_list.empty());
}

TEST_F(EffectLoadTest, LoadEffectSetsUpAtTheLowestDetailOutsideTheBudget) {
    SceneObject* instance = EffectMgr::LoadEffect("Fx/Hit", {}, 9);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetComponent<EffectPro>()->m_lodLevel, EffectPro::LOD_LOW);
    EXPECT_TRUE(mgr.m_list.empty());
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

TEST_F(EffectLoadTest, ShutdownWithListedEffectsAndLoadsInFlightMakesNothingNew) {
    EffectMgr::AsyncLoadAddEffect("Fx/Hit", 9, 3, {}, {}, std::nullopt, 0, true, false, 50);
    // Six frames put the first effect on the list; the second load gets no frame before Shutdown,
    // so one is listed and one in flight.
    Frames(6);
    EffectMgr::AsyncLoadAddEffect("Fx/Hit", 1, 3, {}, {}, std::nullopt, 0, true, false, 40);
    ASSERT_EQ(mgr.m_list.size(), 1u);
    Shutdown();
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

TEST_F(EffectLoadTest, ScriptsLoadThroughHostsAndHearBack) {
    Run("got = {}\n"
        "host = EffectMgr.AsyncLoadAddEffect('Fx/Hit', 9, 3, nil,\n"
        "  function(obj, key) got.effect = obj.name; got.key = key end, 'k1', 0, true, false, 25)\n"
        "free = EffectMgr.GetInstance():GetFreeNumber()\n"
        "plain = AssetAnysLoad.Create()\n"
        "plain.m_particaleNumber = 3\n"
        "plain:StartLoadResByPath('Fx/Plain', function(obj, key) got.plain = key end, 'k2')");
    // 400 less the 25 reserved for the host's load. The 3 set on the other loader stays out of the
    // budget, and afterwards only Hit's own 30 count, which gives 370.
    EXPECT_EQ(EvalInt("free"), 375);
    Frames(6);
    EXPECT_TRUE(EvalBool("got.effect == 'Hit(Clone)' and got.key == 'k1' and got.plain == 'k2'"));
    EXPECT_TRUE(EvalBool("host.name == 'Hit' and plain:GetEffectPro() == nil"));
    EXPECT_EQ(EvalInt("plain.m_particaleNumber"), 3);
    EXPECT_EQ(EvalInt("EffectMgr.GetInstance():GetFreeNumber()"), 370);
}

TEST_F(EffectLoadTest, TheFacadeMovesObjectsAndMeasuresPlayLengths) {
    Run("root = Orrin.SceneObject('root'); child = Orrin.SceneObject('child')\n"
        "child.transform:SetParent(root.transform)\n"
        "child.transform:SetLocalPosition(1, 2, 3)\n"
        "other = Orrin.SceneObject('other'); other.transform:SetPosition(5, 0, 0)\n"
        "Util.SetParent(child.transform, other.transform, true)\n"
        "Util.SetLayerAll(other.transform, 9)\n"
        "child:SetActive(false); Util.SetLayerAll(other.transform, 7)");
    EXPECT_TRUE(EvalBool("child.transform.parent == other.transform"));
    // The 5 is the new parent's own x, so the child's local x of 1 was cleared: a kept local
    // offset would give 6, a kept world position 1. Layer 7 was set after the child went off, so
    // inactive children are reached too.
    EXPECT_TRUE(EvalBool("child.transform.position.x == 5 and child.layer == 7"));
    EXPECT_TRUE(EvalBool("Util.ParticleSystemLength(other) == 0"));
    EXPECT_NE(ErrorOf("Util.SetParent(nil, other.transform, true)"), "");
    ExpectLogged("Effor path is null !");
    EXPECT_TRUE(EvalBool("Util.GetFileName('') == nil"));
}

}  // namespace
}  // namespace Dorva::Testing
