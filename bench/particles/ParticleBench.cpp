// Stepping 10,000 particles through a system against a plain loop over arrays that does the
// same arithmetic (gravity, motion, ageing, spin and removing the dead). The last line prints
// the system's cost over the loop's.
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/Particles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace Orrin;

namespace {

// Times one particle step in two forms that share the count and the time step below. Fountain
// drives a real system inside its own host, Plain keeps the same quantities in parallel arrays,
// and both offer Step(), which lets NanosecondsPerStep time either one. SystemStep and PlainStep
// report the sides separately, while Ratio alternates between them and publishes the quotient. A
// change to what a particle does on one side needs the same change on the other, or the ratio no
// longer compares equal work.
constexpr int kParticles = 10000;
constexpr float kStep = 1.0f / 30.0f;

/// A host with one system of 10,000 long-lived, falling, spinning particles.
class Fountain {
public:
    Fountain() : m_scope(m_services) {
        auto* object = new SceneObject("fountain");
        m_system = &object->AddComponent<ParticleSystem>();
        m_system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        MainModule& main = m_system->main();
        main.maxParticles = kParticles;
        // Far longer than Ratio's measurement: 3 rounds of 2,050 steps cover about 205 simulated
        // seconds, so no particle dies and the work per step stays constant.
        main.startLifetime = 1e6f;
        main.gravityModifier = 1.0f;
        // Emission is off, so the particles come from the single Emit call below.
        m_system->emission().enabled = false;
        m_system->shape().shapeType = ParticleSystemShapeType::Sphere;
        m_system->rotationOverLifetime().enabled = true;
        m_system->rotationOverLifetime().z = 90.0f;
        m_system->Play();
        m_system->Emit(kParticles);
    }
    ~Fountain() { m_services.Shutdown(); }

    void Step() { Particles::Step(kStep, kStep); }
    int count() const { return m_system->particleCount(); }

private:
    // The scope is built from the services, so they must be declared first. The destructor's
    // Shutdown runs while both still exist.
    Services m_services;
    Services::Scope m_scope;
    ParticleSystem* m_system = nullptr;
};

/// The same particles as bare arrays.
struct Plain {
    // Index i is the same particle in each array, so an array added here also belongs in the
    // removal list in Step.
    std::vector<float> px, py, pz, vx, vy, vz, age, lifetime, gravity, rotation;

    Plain() {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> any(-1.0f, 1.0f);
        for (auto* a : {&px, &py, &pz, &vx, &vy, &vz}) {
            for (int i = 0; i < kParticles; ++i) {
                a->push_back(any(random));
            }
        }
        age.assign(kParticles, 0.0f);
        lifetime.assign(kParticles, 1e6f);
        gravity.assign(kParticles, 1.0f);
        rotation.assign(kParticles, 0.0f);
    }

    void Step() {
        const float dt = kStep;
        // Gravity in the system's space: straight down for an object that is not turned.
        const float gx = 0.0f * dt;
        const float gy = -9.81f * dt;
        const float gz = 0.0f * dt;
        const float turn = 90.0f * dt;
        std::size_t n = age.size();
        for (std::size_t i = 0; i < n; ++i) {
            vx[i] += gx * gravity[i];
            // Velocity changes before position, so a step moves by the new velocity: a particle at
            // rest gets vy = -0.327 and falls 0.0109.
            vy[i] += gy * gravity[i];
            vz[i] += gz * gravity[i];
            px[i] += vx[i] * dt;
            py[i] += vy[i] * dt;
            pz[i] += vz[i] * dt;
            age[i] += dt;
            rotation[i] += turn;
        }
        // A dead particle is overwritten by the last one and the arrays shrink by one. The index
        // stays put then, because the particle moved in has not been checked: with 5 particles and
        // index 1 dead, number 4 lands at 1 and is tested next.
        for (std::size_t i = 0; i < age.size();) {
            if (age[i] >= lifetime[i]) {
                for (auto* a :
                     {&px, &py, &pz, &vx, &vy, &vz, &age, &lifetime, &gravity, &rotation}) {
                    (*a)[i] = a->back();
                    a->pop_back();
                }
            } else {
                ++i;
            }
        }
    }
};

void SystemStep(benchmark::State& state) {
    Fountain fountain;
    for (auto _ : state) {
        fountain.Step();
    }
    benchmark::DoNotOptimize(fountain.count());
}
BENCHMARK(SystemStep);

void PlainStep(benchmark::State& state) {
    Plain plain;
    for (auto _ : state) {
        plain.Step();
        benchmark::DoNotOptimize(plain.px.data());
    }
}
BENCHMARK(PlainStep);

template <class T>
double NanosecondsPerStep(T& subject) {
    const int steps = 2000;
    // Untimed steps first, so that caches are warm when the clock starts.
    for (int i = 0; i < 50; ++i) {
        subject.Step();
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        subject.Step();
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / steps;
}

void Ratio(benchmark::State& state) {
    for (auto _ : state) {
        Fountain fountain;
        Plain plain;
        // The better of three, so that a busy machine does not decide.
        double system = 1e30;
        double bare = 1e30;
        // The sides take turns, so a slow spell of the machine tends to hit both.
        for (int round = 0; round < 3; ++round) {
            system = std::min(system, NanosecondsPerStep(fountain));
            bare = std::min(bare, NanosecondsPerStep(plain));
        }
        state.counters["system_us"] = system / 1000;
        state.counters["plain_us"] = bare / 1000;
        state.counters["ratio"] = system / bare;
        std::printf(
            "10,000 particles: %.1f us a step in a system, %.1f us in a plain loop, "
            "ratio %.2f (at most 2)\n",
            system / 1000, bare / 1000, system / bare);
    }
}
BENCHMARK(Ratio)->Iterations(1);

}  // namespace
