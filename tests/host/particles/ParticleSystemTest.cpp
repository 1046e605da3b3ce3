/*
 * Checks how particle systems behave over time without drawing them: play states, emission by rate
 * and burst, motion, lifetime modules, seeding, limits and parent-child control. Quiet hands out a
 * system that is stopped and emits nothing, and each test switches on just what it needs. Time
 * then advances in one of three ways: Frames runs host frames of 1/30 second, Particles::Step
 * takes one step of a given length, and Simulate advances a single system and leaves it paused.
 * Expected counts follow from these times.
 */
#include "support/HostFixture.h"

#include "base/Error.h"
#include "base/math/Random.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/Particles.h"

#include <algorithm>
#include <cmath>

using namespace Orrin;

namespace {

class ParticleSystemTest : public Testing::HostFixture {
protected:
    ParticleSystemTest() { Particles::Install(); }

    /// A system that emits nothing by itself and starts where its object is, heading +Z at 1.
    ParticleSystem& Quiet(const char* name = "system") {
        auto* object = new SceneObject(name);
        auto& system = object->AddComponent<ParticleSystem>();
        system.main().playOnAwake = false;
        system.main().startSpeed = 1.0f;
        system.main().startLifetime = 100.0f;
        system.emission().rateOverTime = 0.0f;
        system.shape().enabled = false;
        // It played as it was added, before it was told not to.
        system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        return system;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, AOneShotWaitsItsDelayEmitsThenStopsOnceItsParticlesDie) {
    ParticleSystem& system = Quiet();
    system.main().loop = false;
    system.main().duration = 1.0f;
    system.main().startDelay = 0.5f;
    system.main().startLifetime = 0.5f;
    system.emission().rateOverTime = 30.0f;
    // Counted from here, emission runs from 0.5 s to 1.5 s, and the last particles, living 0.5 s,
    // are gone by 2.0 s. The frame counts below sample each phase away from its edges.
    system.Play();

    Frames(12);  // 0.4 s: still waiting
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isStopped()) << "waiting in the start delay is not being stopped";
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.IsAlive());

    Frames(9);  // 0.7 s
    EXPECT_TRUE(system.isEmitting());
    EXPECT_GT(system.particleCount(), 0);

    Frames(30);  // 1.7 s: the cycle is over, its last particles live on
    EXPECT_FALSE(system.isEmitting());
    // A system goes on playing after its cycle for as long as particles live, and counts as
    // stopped once the last one dies.
    EXPECT_TRUE(system.isPlaying());
    EXPECT_GT(system.particleCount(), 0);

    Frames(10);  // 2.03 s: all dead
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

// A burst lists its time, count, cycles and interval; given two values, it fires once. {0.2, 5, 3,
// 0.5} fires 5 particles at 0.2, 0.7 and 1.2 s, so 0.8 s has seen two cycles and 10 particles. A
// rate of 10 over 0.25 s makes 2.5, of which the 2 whole ones are born. Two bursts of 4 and 1 with
// a rate of 2 make 7 after a second.
TEST_F(ParticleSystemTest, EmitsByRateAndBursts) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float seconds;
        int expected;
    } cases[] = {
        {"rate over a second", 10, {}, 1.0f, 10},
        {"rate carries fractions", 10, {}, 0.25f, 2},
        {"burst not yet due", 0, {{0.2f, 5.0f, 3, 0.5f}}, 0.1f, 0},
        {"first cycle of a burst", 0, {{0.2f, 5.0f, 3, 0.5f}}, 0.3f, 5},
        {"second cycle", 0, {{0.2f, 5.0f, 3, 0.5f}}, 0.8f, 10},
        {"all three cycles", 0, {{0.2f, 5.0f, 3, 0.5f}}, 2.0f, 15},
        {"a burst at zero", 0, {{0.0f, 4.0f}}, 0.02f, 4},
        {"two bursts and a rate", 2, {{0.0f, 4.0f}, {0.5f, 1.0f}}, 1.0f, 7},
        {"capped by maxParticles", 1000, {}, 1.0f, 50},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Quiet(c.what);
        system.main().maxParticles = 50;
        system.emission().rateOverTime = c.rate;
        system.emission().bursts = c.bursts;
        system.Simulate(c.seconds);
        EXPECT_EQ(system.particleCount(), c.expected) << c.what;
        EXPECT_TRUE(system.isPaused()) << c.what;
    }
}

TEST_F(ParticleSystemTest, BurstsRepeatEveryLoopAndProbabilityDecides) {
    ParticleSystem& system = Quiet();
    system.main().duration = 1.0f;
    system.emission().bursts = {{0.5f, 3.0f}};
    // The system loops unless told otherwise, so the burst fires at 0.5, 1.5 and 2.5 s, and 2.6 s
    // takes in the third.
    system.Simulate(2.6f);
    EXPECT_EQ(system.particleCount(), 9) << "one burst a cycle, in three cycles";

    ParticleSystem& never = Quiet("never");
    ParticleBurst burst(0.0f, 3.0f);
    // With a probability of 0 the burst comes due but gives nothing.
    burst.probability = 0;
    never.emission().bursts = {burst};
    never.Simulate(1.0f);
    EXPECT_EQ(never.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndClearingKillsParticles) {
    ParticleSystem& system = Quiet();
    system.emission().rateOverTime = 30.0f;
    system.main().startLifetime = 0.5f;
    system.Play();
    Frames(10);
    int alive = system.particleCount();
    ASSERT_GT(alive, 0);

    // A plain Stop ends emission and lets live particles run out. Until they do, the system is
    // neither playing nor stopped.
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.isStopped()) << "particles still live";
    Frames(1);
    EXPECT_LE(system.particleCount(), alive) << "no new ones";
    // Twenty frames are 0.67 s, longer than the 0.5 s lifetime, so even the youngest particle is
    // gone.
    Frames(20);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());

    system.Play();
    Frames(5);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying()) << "clearing keeps the play state";
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system.isStopped());

    system.Play();
    Frames(3);
    system.Pause();
    int held = system.particleCount();
    // At 30 particles a second these frames would add about five if the pause did not hold
    // emission too.
    Frames(5);
    EXPECT_EQ(system.particleCount(), held);
    EXPECT_TRUE(system.isPaused());
    system.Play();
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, SwitchingOffAndOnRestarts) {
    ParticleSystem& system = Quiet();
    // Quiet turned this off; it is what makes the system start again when its object is switched
    // on.
    system.main().playOnAwake = true;
    system.emission().rateOverTime = 30.0f;
    system.Play();
    Frames(30);
    EXPECT_NEAR(system.time(), 1.0f, 0.01f);
    ASSERT_GT(system.particleCount(), 0);

    // Switching the object off stops the system and clears its particles at once, with no frame in
    // between.
    system.sceneObject().SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    system.sceneObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.time(), 0.0f) << "from the start";
    Frames(1);
    EXPECT_NEAR(system.time(), 1.0f / 30.0f, 1e-4f);

    // Switched on while it waits in its delay, it waits again.
    system.main().startDelay = 10.0f;
    system.sceneObject().SetActive(false);
    system.sceneObject().SetActive(true);
    Frames(3);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isStopped());
    // The system's time stands at 0 throughout the delay and starts to count when the delay ends.
    EXPECT_EQ(system.time(), 0.0f);

    ParticleSystem& idle = Quiet("idle");
    idle.sceneObject().SetActive(false);
    idle.sceneObject().SetActive(true);
    EXPECT_TRUE(idle.isStopped()) << "without playOnAwake nothing starts";
}

TEST_F(ParticleSystemTest, ParticlesMoveByGravityAndTheSimulationSpeed) {
    struct Case {
        const char* what;
        float speed;
        float gravity;
        float seconds;
        Vector3 position;
    } cases[] = {
        {"straight on", 1, 0, 1.0f, {0, 0, 1}},           {"twice as fast", 2, 0, 1.0f, {0, 0, 2}},
        {"stopped time", 0, 0, 1.0f, {0, 0, 0}},          {"falling", 1, 1, 1.0f, {0, -9.81f, 1}},
        {"half gravity", 1, 0.5f, 1.0f, {0, -4.905f, 1}},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Quiet(c.what);
        system.main().simulationSpeed = c.speed;
        system.main().gravityModifier = c.gravity;
        system.Play();
        system.Emit(1);
        // One step, so that the figures are exact.
        Particles::Step(c.seconds, c.seconds);
        std::vector<Particle> particles = system.GetParticles();
        ASSERT_EQ(particles.size(), 1u) << c.what;
        EXPECT_EQ(particles[0].position, c.position) << c.what;
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingObject) {
    for (auto space :
         {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem& system = Quiet();
        // Without speed the particle stays where it was born, so any movement seen comes from the
        // object.
        system.main().startSpeed = 0.0f;
        system.main().simulationSpace = space;
        system.transform().setPosition({2, 0, 0});
        system.Play();
        system.Emit(1);
        system.transform().setPosition({7, 0, 0});
        Frames(1);
        Particle particle = system.GetParticles().at(0);
        // A local particle is stored at 0 and the matrix carries it to the object's new place, 7.
        // A world particle is stored at 2, and moving the object leaves it there.
        Vector3 drawn = system.SimulationToWorld().MultiplyPoint3x4(particle.position);
        EXPECT_FLOAT_EQ(drawn.x, space == ParticleSystemSimulationSpace::Local ? 7.0f : 2.0f);
    }
}

TEST_F(ParticleSystemTest, StartValuesAndLifetimeModulesFollowTheirCurves) {
    ParticleSystem& system = Quiet();
    // Each particle draws its own lifetime, so the modules must work from its share of life and
    // not from seconds.
    system.main().startLifetime = MinMaxCurve::Between(1.0f, 3.0f);
    system.main().startSize = 2.0f;
    system.main().startRotation = 10.0f;
    system.main().startColor = Color{1, 1, 1, 1};
    system.sizeOverLifetime().enabled = true;
    system.sizeOverLifetime().size = MinMaxCurve::Curve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
    system.colorOverLifetime().enabled = true;
    system.colorOverLifetime().color = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
    system.rotationOverLifetime().enabled = true;
    system.rotationOverLifetime().z = 90.0f;
    system.Play();
    system.Emit(50);

    std::vector<Particle> born = system.GetParticles();
    auto [low, high] = std::minmax_element(born.begin(), born.end(), [](auto& a, auto& b) {
        return a.startLifetime < b.startLifetime;
    });
    EXPECT_GE(low->startLifetime, 1.0f);
    EXPECT_LE(high->startLifetime, 3.0f);
    EXPECT_GT(high->startLifetime - low->startLifetime, 1.0f) << "lifetimes are spread";

    // Half a second is less than the shortest lifetime of 1, so no particle dies before the
    // checks.
    Particles::Step(0.5f, 0.5f);
    for (const Particle& p : system.GetParticles()) {
        // A particle with a lifetime of 2 is a quarter through: its size is 2 * 0.75 = 1.5, red is
        // 0.75 and blue 0.25.
        float life = 0.5f / p.startLifetime;
        EXPECT_NEAR(p.GetCurrentSize(system), 2.0f * (1 - life), 1e-4f);
        Color color = p.GetCurrentColor(system);
        EXPECT_NEAR(color.r, 1 - life, 1e-4f);
        EXPECT_NEAR(color.b, life, 1e-4f);
        EXPECT_NEAR(color.a, 1 - life, 1e-4f);
        // Rotation goes by seconds, not by share of life: 90 degrees a second for half a second
        // adds 45 to each particle. The turn is already in the stored value, while size and colour
        // are worked out on request.
        EXPECT_NEAR(p.rotation, 10.0f + 45.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, AFixedSeedReplaysTheSameParticles) {
    auto run = [this](bool automatic, std::uint32_t hostSeed) {
        Random::SeedDefault(hostSeed);
        ParticleSystem& system = Quiet();
        // The sphere gives random birth places. With the shape off the particles would start at
        // one point, leaving nothing to tell the seeds apart.
        system.shape().enabled = true;
        system.shape().shapeType = ParticleSystemShapeType::Sphere;
        system.setUseAutoRandomSeed(automatic);
        // Set in both modes, so the runs with automatic seeding also show that this value does not
        // decide their result.
        system.setRandomSeed(7);
        system.Simulate(0.1f);
        system.Emit(5);
        std::vector<float> xs;
        for (const Particle& p : system.GetParticles()) {
            xs.push_back(p.position.x);
        }
        return xs;
    };
    EXPECT_EQ(run(false, 1), run(false, 2)) << "the system's own seed";
    EXPECT_EQ(run(true, 3), run(true, 3)) << "the host's seed";
    EXPECT_NE(run(true, 3), run(true, 4));
}

TEST_F(ParticleSystemTest, MistakenValuesNeitherHangNorCrash) {
    ParticleSystem& system = Quiet();
    // A negative or NaN time is refused with an error, whereas the extreme settings below are
    // accepted and kept within bounds as the system runs.
    EXPECT_THROW(system.Simulate(-1.0f), Error);
    EXPECT_THROW(system.Simulate(NAN), Error);
    system.main().maxParticles = 2000000000;
    system.main().duration = 0.0f;
    system.main().simulationSpeed = NAN;
    system.emission().rateOverTime = 1e30f;
    system.emission().bursts = {{0.0f, 1e9f, 0, 0.0f}};
    system.Play();
    Frames(2);
    // With a real speed restored, time advances again and the huge rate and burst meet the
    // particle limit.
    system.main().simulationSpeed = 1.0f;
    system.Simulate(1.0f, true, false);
    // The count stays within 100000 even though maxParticles asks for two thousand million.
    EXPECT_LE(system.particleCount(), 100000);
    // The list holds one burst, so index 3 is out of range.
    EXPECT_THROW(system.emission().GetBurst(3), Error);
}

TEST_F(ParticleSystemTest, TheLiveCountSumsSwitchedOnSystemsAndChildrenFollowTheirParent) {
    ParticleSystem& parent = Quiet("parent");
    ParticleSystem& child = Quiet("child");
    // The link has to exist before Play, which starts the children along with the parent.
    child.transform().SetParent(&parent.transform());
    parent.emission().bursts = {{0.0f, 3.0f}};
    child.emission().bursts = {{0.0f, 4.0f}};
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    Frames(1);
    // Bursts at time 0 fire within the first frame: 3 from the parent and 4 from the child.
    EXPECT_EQ(Particles::liveCount(), 7);
    parent.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.particleCount(), 4) << "without children";
    // Unlike Stop with false above, a plain Clear takes in the children, so the child's 4 go as
    // well.
    parent.Clear();
    EXPECT_EQ(Particles::liveCount(), 0);
}
