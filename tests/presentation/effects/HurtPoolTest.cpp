/*
 * Sends batches of hit effect requests from Lua and inspects the pools that EffectHurtMgr keeps.
 * The first list of a call goes to the player pool, the second to the total pool. A request can be
 * turned away by a cap or by a too recent repeat, or answered with an effect that has gone off.
 * Places come back when struck objects die, and old effects are destroyed.
 */
#include "EffectFixture.h"

namespace Dorva::Testing {
namespace {

class HurtPoolTest : public EffectFixture {
protected:
    HurtPoolTest() {
        Templates({{"Assets/ResourcesAB/Fx/Hit.prefab", "Hit:5:1"},
                   {"Assets/ResourcesAB/Fx/Spark.prefab", "Spark:5:1"}});
        // Order type and particle number are given as strings here and as plain numbers further
        // down; both forms are accepted.
        Run("monsters = {}\n"
            "for i = 1, 5 do monsters[i] = Orrin.SceneObject('monster' .. i).transform end\n"
            "function hit(path, i) return {path = path, orderType = '9', lodLevel = 3,\n"
            "  number = '5', tr = monsters[i]} end");
    }
    EffectHurtMgr& hurt() { return *EffectMgr::GetInstance().hurtMgr(); }
};

TEST_F(HurtPoolTest, CapsCountOnlyHitEffectsThatAreStillOn) {
    Run("EffectMgr.SetHurtEffectConfig({playerPoolNumber = '2', totalPoolNumber = '3',\n"
        "  checkTime = '0', lifeTime = '0'})");
    Run("EffectMgr.ProAllHurtEffect({hit('Fx/Hit', 1), hit('Fx/Hit', 2), hit('Fx/Hit', 3)}, {})");
    EXPECT_EQ(hurt().m_playerPool.size(), 2u);
    Frames(6);
    EXPECT_EQ(EffectHurtMgr::InUse(hurt().m_playerPool), 2);

    // The struck monsters die and take their hit effects with them: the places come back.
    Run("Orrin.Object.DestroyImmediate(monsters[1].sceneObject)");
    Run("Orrin.Object.DestroyImmediate(monsters[2].sceneObject)");
    // Object 3 was turned away by the cap above. Six frames, 0.2 s, have passed since, so the wait
    // for repeats does not hold it back now.
    Run("EffectMgr.ProAllHurtEffect({hit('Fx/Hit', 3), hit('Fx/Hit', 4)}, {})");
    ASSERT_EQ(hurt().m_playerPool.size(), 2u);
    EXPECT_TRUE(hurt().m_playerPool[0] && hurt().m_playerPool[1]);

    // A request without a struck object still takes a place.
    Run("EffectMgr.ProAllHurtEffect({}, {{path = 'Fx/Hit', orderType = 9, lodLevel = 3,\n"
        "  number = 5}, hit('Fx/Spark', 5), hit('Fx/Spark', 4), hit('Fx/Spark', 3)})");
    EXPECT_EQ(hurt().m_totalPool.size(), 2u);
}

TEST_F(HurtPoolTest, TheSamePathOnOneObjectWaitsATenthOfASecond) {
    // True when the request added an entry to the total pool. Hit plays for 1 second and the steps
    // below add up to 0.33 s, so the first effect is still on and cannot be taken for reuse.
    auto request = [&] {
        size_t before = hurt().m_totalPool.size();
        Run("EffectMgr.ProAllHurtEffect({}, {hit('Fx/Hit', 1)})");
        return hurt().m_totalPool.size() > before;
    };
    EXPECT_TRUE(request());
    Frames(1, 0.05);
    EXPECT_FALSE(request());
    // This is 0.13 s after the accepted request but only 0.08 s after the refused one.
    Frames(1, 0.08);
    EXPECT_FALSE(request()) << "the refused request renewed the time";
    Frames(1, 0.2);
    EXPECT_TRUE(request());
    Run("EffectMgr.ProAllHurtEffect({}, {hit('Fx/Hit', 2)})");
    EXPECT_EQ(hurt().m_effectPoolDict.size(), 2u) << "another object has a pool of its own";
}

TEST_F(HurtPoolTest, AnEffectThatWentOffIsReusedAndDestroyedWhenOld) {
    Run("EffectMgr.SetHurtEffectConfig({playerPoolNumber = 10, totalPoolNumber = 20,\n"
        "  checkTime = '5', lifeTime = '30'})");
    Run("EffectMgr.ProAllHurtEffect({}, {hit('Fx/Hit', 1)})");
    // The pool has its entry as soon as the request returns, before the load arrives, so the
    // pointer can be compared later.
    Orrin::SceneObject* first = hurt().m_totalPool.back().TryGet();
    Frames(40);  // loaded, played its second, off
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    Run("EffectMgr.ProAllHurtEffect({}, {hit('Fx/Hit', 1)})");
    EXPECT_EQ(hurt().m_totalPool.back().TryGet(), first) << "reused, not loaded again";
    EXPECT_TRUE(first->activeSelf());
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    Orrin::Ref<Orrin::SceneObject> pooled(first);
    Frames(1200);  // 40 s: off again long ago, then past its lifetime
    EXPECT_FALSE(pooled) << "destroyed by the lifetime check";
}

TEST_F(HurtPoolTest, BadRequestsAndSettingsAreScriptErrors) {
    EXPECT_NE(ErrorOf("EffectMgr.SetHurtEffectConfig({playerPoolNumber = '4', "
                      "totalPoolNumber = 'many'})")
                  .find("totalPoolNumber"),
              std::string::npos);
    EXPECT_EQ(hurt().m_playerMaxCount, 4) << "values read before the bad one stay";
    EXPECT_NE(ErrorOf("EffectMgr.ProAllHurtEffect({}, {hit('Fx/Hit', 1), 7})").find("table"),
              std::string::npos);
    EXPECT_EQ(hurt().m_totalPool.size(), 1u) << "the request before it keeps its effect";
    EXPECT_FALSE(EvalBool("EffectMgr.IsAddHurtEffect(1, 2, 3)"));
}

}  // namespace
}  // namespace Dorva::Testing
