/*
 * Checks the particle budget that EffectMgr shares among the listed effects. An effect is offered
 * with an order type, where a lower number means higher priority, and a quality that picks one of
 * its variants; the manager admits it, makes room by switching others off, or refuses it. The
 * tests read the manager's list and running count directly, and let frames pass where time
 * decides.
 */
#include "EffectFixture.h"
#include "presentation/effects/AssetAnysLoad.h"

namespace Dorva::Testing {
namespace {

using Orrin::SceneObject;

class EffectBudgetTest : public EffectFixture {
protected:
    EffectMgr& mgr = EffectMgr::GetInstance();

    /// Looping effects, listed in the order given.
    EffectPro& Listed(const std::string& name, int orderType, int count) {
        // The effect has not chosen a variant when it is offered, so it counts as zero and gets in
        // whatever the budget; its particles count once it is listed.
        EffectPro& pro = MakeEffect(name, count, -1.0f);
        EXPECT_TRUE(mgr.AddEffctPro(&pro, orderType, 3, {}));
        return pro;
    }
};

TEST_F(EffectBudgetTest, AnEffectNeverSetUpCountsNothingAndIsAlwaysAdmitted) {
    mgr.SetEffectMaxNumber(10);
    // Goes in with 50 particles against a budget of 10, which leaves the manager full for the
    // second effect.
    Listed("big", 9, 50);
    EXPECT_TRUE(mgr.IsFull());
    EffectPro& fresh = MakeEffect("fresh", 0);
    EXPECT_TRUE(mgr.AddEffctPro(&fresh, 9, 3, {}));
    EXPECT_EQ(mgr.m_list.size(), 2u);
}

TEST_F(EffectBudgetTest, AFullBudgetSwitchesOffLowerPrioritiesFromTheEnd) {
    mgr.SetEffectMaxNumber(50);
    EffectPro& player = Listed("player", 0, 10);
    EffectPro& monsterA = Listed("monsterA", 9, 20);
    EffectPro& monsterB = Listed("monsterB", 9, 20);
    ASSERT_TRUE(mgr.IsFull());

    // A re-added effect of the local player with 30 particles: both monsters must go.
    EffectPro& again = MakeEffect("again", 30);
    // Choosing the variant beforehand makes the 30 particles count when the effect is offered. The
    // list holds 10 + 20 + 20 = 50, so nothing is free: dropping monsterB frees 20, which is too
    // few, and dropping monsterA makes it 40. Afterwards 10 + 30 = 40 are in use and 10 are free.
    again.SetLodLevel(3);
    EXPECT_TRUE(mgr.AddEffctPro(&again, 0, 3, {}));
    EXPECT_FALSE(monsterA.sceneObject().activeSelf());
    EXPECT_FALSE(monsterB.sceneObject().activeSelf());
    EXPECT_TRUE(player.sceneObject().activeSelf());
    ASSERT_EQ(mgr.m_list.size(), 2u);
    EXPECT_EQ(mgr.m_curNumbers, 40);
    EXPECT_EQ(mgr.GetFreeNumber(), 10);
}

TEST_F(EffectBudgetTest, RefusalSwitchesTheEffectOffAndChangesNothingElse) {
    mgr.SetEffectMaxNumber(20);
    EffectPro& player = Listed("player", 0, 20);
    EffectPro& late = MakeEffect("late", 30);
    late.SetLodLevel(3);
    // Both effects have order type 0, so there is nothing of lower priority to switch off for the
    // newcomer.
    EXPECT_FALSE(mgr.AddEffctPro(&late, 0, 3, {}));
    EXPECT_FALSE(late.sceneObject().activeSelf());
    EXPECT_TRUE(player.sceneObject().activeSelf());
    EXPECT_EQ(mgr.m_list.size(), 1u);

    // Listed already: false, and nothing is switched.
    EXPECT_FALSE(mgr.AddEffctPro(&player, 0, 3, {}));
    EXPECT_TRUE(player.sceneObject().activeSelf());
}

TEST_F(EffectBudgetTest, DestroyedEffectsStayListedAndAreSkipped) {
    mgr.SetEffectMaxNumber(30);
    Listed("keep", 9, 10);
    EffectPro& gone = Listed("gone", 9, 20);
    Orrin::Object::DestroyImmediate(&gone.sceneObject());
    ASSERT_EQ(mgr.m_list.size(), 1u) << "switching off on destruction unlists it";
    mgr.m_list.emplace_back(nullptr);  // a stale entry, as scripts may leave one
    mgr.UpdateEffectNumber();
    EXPECT_EQ(mgr.m_curNumbers, 10);
    EffectPro& boss = MakeEffect("boss", 8);
    boss.SetLodLevel(3);
    // The budget is now exactly what keep uses. The boss needs 8, and since 1 ranks before 9, keep
    // gives up its 10; the search has to get past the null entry to reach it.
    mgr.SetEffectMaxNumber(10);
    EXPECT_TRUE(mgr.AddEffctPro(&boss, 1, 3, {})) << "the listed monster makes room";
}

TEST_F(EffectBudgetTest, AnEffectLeavesTheBudgetWhenItsPlayLengthHasPassed) {
    EffectPro& shot = MakeEffect("shot", 12, 2.5f);
    ASSERT_TRUE(mgr.AddEffctPro(&shot, 0, 3, {}));
    EXPECT_EQ(mgr.m_curNumbers, 12);
    // Frames last a thirtieth of a second, so the length of 2.5 s is 75 frames: 74 stay just below
    // it and 76 are past it.
    Frames(74);  // 2.47 s
    EXPECT_TRUE(shot.sceneObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(shot.sceneObject().activeSelf());
    EXPECT_EQ(mgr.m_curNumbers, 0);
    EXPECT_TRUE(mgr.m_list.empty());
}

TEST_F(EffectBudgetTest, AnEffectUnderAnInactiveParentIsRefusedNotListedForEver) {
    auto* dead = new SceneObject("DeadMonster");
    dead->SetActive(false);
    AssetAnysLoad& host = AssetAnysLoad::Create();
    host.transform().SetParent(&dead->transform());
    EffectPro& hit = MakeEffect("hit", 5);
    hit.transform().SetParent(&host.transform());
    // Ties the effect to its loading object, which is then what a refusal switches off.
    hit.SetAnysLoadObj(&hit.sceneObject(), &host);
    EXPECT_FALSE(mgr.AddEffctPro(&hit, 9, 3, {}));
    EXPECT_TRUE(mgr.m_list.empty());
    EXPECT_FALSE(host.sceneObject().activeSelf());
}

TEST_F(EffectBudgetTest, TheRecountRunsAfterTenSecondsOfListedTime) {
    Listed("a", 9, 10);
    Listed("b", 9, 5);
    // A wrong count makes the recount visible: 300 frames are ten seconds and leave it alone, and
    // within five more it is back at 10 + 5 = 15.
    mgr.m_curNumbers = 99;  // drifted
    Frames(300);
    EXPECT_EQ(mgr.m_curNumbers, 99);
    Frames(5);
    EXPECT_EQ(mgr.m_curNumbers, 15);
}

TEST_F(EffectBudgetTest, TheBudgetOutlivesTheManagerThroughASceneChange) {
    mgr.SetEffectMaxNumber(100);
    // The reference held by the fixture is dead from here on, so the checks use the new instance.
    // The budget carries over, while the list starts empty.
    Orrin::Object::DestroyImmediate(&mgr.sceneObject());
    EffectMgr& fresh = EffectMgr::GetInstance();
    EXPECT_EQ(fresh.m_curMaxNumbers, 100);
    EXPECT_TRUE(fresh.m_list.empty());
}

TEST_F(EffectBudgetTest, QualitiesPickTheirVariant) {
    struct Case {
        int quality;
        int level;
    };
    // The levels equal 4 minus the quality, held between 1 and 3: quality 2 gives level 2, quality
    // 4 would give 0 and becomes 1, and -5 would give 9 and becomes 3.
    for (Case c : {Case{4, 1}, Case{3, 1}, Case{2, 2}, Case{1, 3}, Case{0, 3}, Case{-5, 3}}) {
        auto* root = new SceneObject("fx");
        auto& pro = root->AddComponent<EffectPro>();
        for (int i = 1; i <= 3; ++i) {
            auto* child = new SceneObject("lod" + std::to_string(i));
            child->transform().SetParent(&root->transform());
            EffectData data;
            data.m_obj = Orrin::Ref<SceneObject>(child);
            // Each record has its own particle count, so GetNumber reveals which one was chosen:
            // 20 means the second.
            data.m_number = i * 10;
            data.m_isLoop = true;
            pro.m_lodDatas.push_back(data);
        }
        pro.SetData(nullptr, 9, c.quality, {});
        EXPECT_EQ(pro.m_lodLevel, c.level) << "quality " << c.quality;
        EXPECT_EQ(pro.GetNumber(), c.level * 10) << "quality " << c.quality;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(root->transform().GetChild(i - 1).sceneObject().activeSelf(), i == c.level)
                << "quality " << c.quality << ", lod" << i;
        }
        EXPECT_FALSE(pro.SetLodLevel(c.quality)) << "the same level twice applies once";
    }
}

TEST_F(EffectBudgetTest, WithTwoRecordsTheLowQualityTakesTheLastOne) {
    auto* root = new SceneObject("fx");
    auto& pro = root->AddComponent<EffectPro>();
    for (int i = 1; i <= 2; ++i) {
        auto* child = new SceneObject("lod" + std::to_string(i));
        child->transform().SetParent(&root->transform());
        EffectData data;
        data.m_obj = Orrin::Ref<SceneObject>(child);
        data.m_isLoop = true;
        data.m_number = i;
        pro.m_lodDatas.push_back(data);
    }
    // Quality 0 asks for level 3, but there are just two records, so the last one is taken and its
    // count of 2 is reported. As it loops, its length is the fixed maximum for loops.
    pro.SetData(nullptr, 9, 0, {});
    EXPECT_EQ(pro.GetNumber(), 2);
    EXPECT_FALSE(root->transform().GetChild(0).sceneObject().activeSelf());
    EXPECT_TRUE(root->transform().GetChild(1).sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(pro.GetMaxLength(), EffectPro::PARTICAL_LOOP_MAXTIME);
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

TEST_F(EffectBudgetTest, ListedEffectsReachScriptsThroughTheirBases) {
    EffectPro& shot = Listed("shot", 3, 7);
    // Lua counts from 1, so this is the first listed effect.
    Run("mgr = EffectMgr.GetInstance(); e = mgr.m_list[1]");
    EXPECT_TRUE(EvalBool("e.name == 'shot' and e.sceneObject.name == 'shot'"));
    EXPECT_EQ(EvalInt("mgr.m_curNumbers"), 7);
    // Removing the effect takes it off the list but leaves the object alive, so the script can
    // offer the same one again.
    Run("mgr:RemoveEffect(e)");
    EXPECT_TRUE(mgr.m_list.empty());
    EXPECT_TRUE(EvalBool("mgr:AddEffctPro(e, 3, 3, nil)"));
    EXPECT_EQ(mgr.m_list.size(), 1u);
    EXPECT_TRUE(shot.sceneObject().activeSelf());
}

}  // namespace
}  // namespace Dorva::Testing
