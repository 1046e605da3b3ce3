/*
 * Builds small trees of particle systems and checks the components that measure, speed up, cap,
 * choose, scale and end them. The play length of a tree is that of its longest system, or -1 as
 * soon as an emitting system loops. Speeding up and scaling work from saved originals, so
 * repeating a step gives the same result instead of compounding.
 */
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "presentation/effects/Delay.h"
#include "presentation/effects/EffectData.h"
#include "presentation/effects/ParticleAccelerator.h"
#include "presentation/effects/ParticleAutoFinish.h"
#include "presentation/effects/ParticleLength.h"
#include "presentation/effects/ParticleLod.h"
#include "presentation/effects/ParticleSetLod.h"
#include "presentation/effects/ParticlesSize.h"
#include "support/HostFixture.h"

namespace Dorva {
namespace {

using Orrin::ParticleSystem;
using Orrin::SceneObject;

class ParticleComponentsTest : public Orrin::Testing::HostFixture {
protected:
    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        auto* child = new SceneObject(name);
        child->transform().SetParent(&parent.transform());
        return *child;
    }
    // Looping is switched off because a single emitting loop turns the whole length into -1 and
    // would hide the sums under test.
    static ParticleSystem& System(SceneObject& object) {
        auto& system = object.AddComponent<ParticleSystem>();
        system.main().loop = false;
        return system;
    }
};

TEST_F(ParticleComponentsTest, PlayLengthsFollowDelaysBurstsAndSpeed) {
    auto* root = new SceneObject("fx");
    // The tree stays off throughout this test, so the measurement has to include inactive systems.
    root->SetActive(false);
    ParticleSystem& a = System(Child(*root, "a"));
    a.main().startDelay = 0.5f;
    a.main().startLifetime = 1.0f;
    a.main().duration = 2.0f;
    a.main().simulationSpeed = 2.0f;
    a.emission().rateOverTime = 10.0f;
    // (0.5 delay + 1 lifetime + 2 duration) / speed 2 = 1.75.
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), 1.75f);

    a.emission().rateOverTime = 0.0f;
    a.emission().bursts = {Orrin::ParticleBurst(0.2f, 10.0f, 3, 0.5f)};
    // The last of the 3 cycles fires at 0.2 + 2 * 0.5 = 1.2 s, which takes the place of the
    // duration: (0.5 + 1.2 + 1) / 2 = 1.35.
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), 1.35f);

    // A delay on the grandparent counts after the speed.
    SceneObject& holder = Child(*root, "holder");
    holder.AddComponent<Delay>().delayTime = 1.0f;
    ParticleSystem& b = System(Child(Child(holder, "mid"), "b"));
    b.main().startLifetime = 0.25f;
    b.emission().rateOverTime = 0.0f;
    // 1 of delay + 0.25 of lifetime = 1.25, below the 1.35 of a, which stays the longest. With
    // neither rate nor bursts the duration adds nothing.
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), 1.35f);
    b.main().startLifetime = 2.0f;
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), 3.0f);

    ParticleSystem& looping = System(Child(*root, "loop"));
    looping.main().loop = true;
    looping.emission().enabled = false;
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), 3.0f) << "a system that emits nothing is skipped";
    looping.emission().enabled = true;
    EXPECT_FLOAT_EQ(ParticleSystemLength(root), -1.0f);
    EXPECT_FLOAT_EQ(ParticleSystemLength(nullptr), 0.0f);

    EffectData record;
    // Below holder there is only b, which does not loop; root also contains the looping system.
    record.SetData(&holder);
    EXPECT_FALSE(record.m_isLoop);
    record.SetData(root);
    EXPECT_TRUE(record.m_isLoop);
    EXPECT_FLOAT_EQ(record.m_length, -1.0f);
}

TEST_F(ParticleComponentsTest, AcceleratingOrCollectingAgainWhileOnKeepsTheOriginals) {
    auto* root = new SceneObject("fx");
    ParticleSystem& system = System(*root);
    system.main().startDelay = 1.0f;
    system.main().startLifetime = 4.0f;
    system.rotationOverLifetime().enabled = true;
    system.rotationOverLifetime().x = 0.0f;
    system.rotationOverLifetime().y = 90.0f;
    system.rotationOverLifetime().z = 0.0f;
    // Off while the component is added, so that its speed is set before its first enabling applies
    // it.
    root->SetActive(false);
    auto& fast = root->AddComponent<ParticleAccelerator>();
    fast.speed = 2.0f;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(system.main().startDelay.constant(), 0.5f);
    EXPECT_FLOAT_EQ(system.main().startLifetime.constant(), 2.0f);
    EXPECT_FLOAT_EQ(system.rotationOverLifetime().y.constant(), 180.0f);
    EXPECT_FLOAT_EQ(system.rotationOverLifetime().x.constant(), 0.0f);

    fast.speed = 4.0f;
    fast.Accelerate();
    // 1 / 4, taken from the original; dividing the already halved 0.5 by 4 would give 0.125.
    EXPECT_FLOAT_EQ(system.main().startDelay.constant(), 0.25f);
    EXPECT_FLOAT_EQ(system.main().startLifetime.constant(), 1.0f);
    // A script collects the systems and runs the enable step again: still from the originals.
    fast.Awake();
    fast.OnEnable();
    EXPECT_FLOAT_EQ(system.main().startDelay.constant(), 0.25f);
    EXPECT_FLOAT_EQ(system.rotationOverLifetime().y.constant(), 360.0f);
    // Disabling puts the originals back. Had the second collection taken the changed values for
    // originals, the delay would come back as 0.25 instead of 1.
    fast.setEnabled(false);
    EXPECT_FLOAT_EQ(system.main().startDelay.constant(), 1.0f);
    EXPECT_FLOAT_EQ(system.main().startLifetime.constant(), 4.0f);
    EXPECT_FLOAT_EQ(system.rotationOverLifetime().y.constant(), 90.0f);

    fast.speed = 0.0f;
    // A speed of 0 is rejected before the delay is touched, so it keeps its original 1.
    EXPECT_THROW(fast.Accelerate(), Orrin::Error);
    EXPECT_FLOAT_EQ(system.main().startDelay.constant(), 1.0f);
}

TEST_F(ParticleComponentsTest, TheNearestLodComponentCapsASystem) {
    auto* root = new SceneObject("fx");
    auto& lod = root->AddComponent<ParticleLod>();
    ParticleSystem& own = System(*root);
    SceneObject& group = Child(*root, "group");
    group.AddComponent<ParticleLod>().maxParticles_middle = 30;
    ParticleSystem& inGroup = System(Child(group, "spark"));
    ParticleSystem& plain = System(Child(*root, "smoke"));
    // The root's component, with its default caps of 10 at level 2 and 5 at level 3, governs its
    // own system and smoke. The nearest one above spark is on group, with 30.
    lod.SetParticleCaps(2);
    EXPECT_EQ(own.main().maxParticles, 10);
    EXPECT_EQ(inGroup.main().maxParticles, 30);
    EXPECT_EQ(plain.main().maxParticles, 10);
    lod.SetParticleCaps(3);
    EXPECT_EQ(plain.main().maxParticles, 5);
    lod.SetParticleCaps(0);
    EXPECT_EQ(plain.main().maxParticles, 5) << "no level below 1";
}

TEST_F(ParticleComponentsTest, ALevelWithoutItsVariantTakesTheNearestBetterOne) {
    auto* root = new SceneObject("fx");
    auto& setLod = root->AddComponent<ParticleSetLod>();
    SceneObject& lod1 = Child(*root, "lod1");
    SceneObject& lod2 = Child(*root, "lod2");
    // Off beforehand, so that finding it on afterwards is the work of Play. There is no child for
    // level 3, and lod2 is preferred to lod1.
    lod2.SetActive(false);
    EXPECT_TRUE(setLod.Play(3));
    EXPECT_TRUE(lod2.activeSelf());
    EXPECT_FALSE(lod1.activeSelf());
    EXPECT_EQ(setLod.m_curObj.TryGet(), &lod2);
    // Asking again for the level already shown returns false.
    EXPECT_FALSE(setLod.Play(3));
}

TEST_F(ParticleComponentsTest, SizesScaleFromTheSavedValues) {
    auto* root = new SceneObject("fx");
    ParticleSystem& system = System(*root);
    system.main().startSize = 1.5f;
    auto& size = root->AddComponent<ParticlesSize>();
    Frames(1);
    size.ScaleParticleSystem(2.0f);
    size.ScaleParticleSystem(2.0f);
    // 1.5 * 2 = 3; scaling the scaled value again would give 6.
    EXPECT_FLOAT_EQ(system.main().startSize.constant(), 3.0f);
}

TEST_F(ParticleComponentsTest, AFinishedEffectHidesItselfInThatFrame) {
    auto* root = new SceneObject("fx");
    ParticleSystem& system = System(*root);
    system.main().duration = 0.1f;
    system.main().startLifetime = 0.1f;
    root->AddComponent<ParticleAutoFinish>().autoAction = ParticleAutoFinish::AutoAction::Hide;
    Frames(2);
    EXPECT_TRUE(root->activeSelf());
    // Clearing removes the live particles as well, so the effect is over now and not after the
    // last lifetime.
    system.Stop(true, Orrin::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frames(1);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ParticleComponentsTest, TheRecordKeepsThePeakParticleCount) {
    auto* root = new SceneObject("fx");
    ParticleSystem& system = System(*root);
    // The cap is raised well above 150 so that it cannot cut the emitted counts.
    system.main().maxParticles = 1000;
    EffectData record;
    record.SetData(root);
    system.Emit(150);
    record.CountParticalNumber();
    system.Clear();
    system.Emit(120);
    record.CountParticalNumber();
    // The current number follows the second reading, while the peak keeps the 150 of the first.
    EXPECT_EQ(record.m_curNumber, 120);
    EXPECT_EQ(record.m_number, 150);
    EXPECT_EQ(record.m_particleSystemNumber, 1);
}

}  // namespace
}  // namespace Dorva
