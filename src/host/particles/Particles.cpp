/*
 * Keeps the list of switched-on particle systems and steps them each frame. Systems enter through
 * Enlist and leave through Delist; Install hooks Step into the world's routine phase, and Step
 * walks the list. The list and the installed flag live together in one service object.
 */
#include "host/particles/Particles.h"

#include "base/Services.h"
#include "host/object/World.h"
#include "host/particles/ParticleSystem.h"

#include <algorithm>
#include <vector>

namespace Orrin {

namespace {

struct ParticlesState {
    // Plain pointers that own nothing: a system must be delisted before it is destroyed.
    std::vector<ParticleSystem*> systems;  // switched on, in the order they were
    bool installed = false;
};

}  // namespace

void Particles::Install() {
    auto& state = Services::Get<ParticlesState>();
    // A second hook would step every system twice a frame.
    if (state.installed) {
        return;
    }
    state.installed = true;
    World::Current().Install(Phase::Routines, 100, [] {
        const FrameTimes& times = World::Current().times();
        Step(static_cast<float>(times.deltaTime), static_cast<float>(times.unscaledDeltaTime));
    });
}

void Particles::Step(float deltaTime, float unscaledDeltaTime) {
    auto& systems = Services::Get<ParticlesState>().systems;
    World& world = World::Current();
    // By index: a step runs no hooks, yet nothing here relies on that.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* system = systems[i];
        world.Guard(system, [&] { system->StepFrame(deltaTime, unscaledDeltaTime); });
    }
}

int Particles::liveCount() {
    int total = 0;
    // Find may return null, when no state exists; the count is then zero.
    if (auto* state = Services::Find<ParticlesState>()) {
        for (const ParticleSystem* system : state->systems) {
            total += system->particleCount();
        }
    }
    return total;
}

void Particles::Enlist(ParticleSystem& system) {
    Services::Get<ParticlesState>().systems.push_back(&system);
}

void Particles::Delist(ParticleSystem& system) {
    if (auto* state = Services::Find<ParticlesState>()) {
        // Keeps the order of the rest, and does nothing for a system that is not listed.
        std::erase(state->systems, &system);
    }
}

}  // namespace Orrin
