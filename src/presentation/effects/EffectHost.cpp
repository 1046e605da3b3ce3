/*
 * Passes the effects' questions about the running game and camera shake on to GameRunning and to
 * two functions held in the services.
 */
#include "presentation/effects/EffectHost.h"

#include "base/Services.h"
#include "core/framework/GameRunning.h"

namespace Dorva {

namespace {

struct EffectHostState {
    EffectHost::ShakeFinder findShake;
    EffectHost::ShakeStarter startShake;
};

EffectHostState& State() {
    return Orrin::Services::Get<EffectHostState>();
}

}  // namespace

// Replaces both functions together, so a starter is always paired with the finder whose components
// it receives.
void EffectHost::SetShake(ShakeFinder finder, ShakeStarter starter) {
    State().findShake = std::move(finder);
    State().startShake = std::move(starter);
}

bool EffectHost::isRunGame() {
    return GameRunning::value();
}

Orrin::Component* EffectHost::FindShake(Orrin::SceneObject& object) {
    auto& state = State();
    // Calling an empty std::function throws, so an unset finder is answered with null here, and
    // StartShake does nothing without a starter.
    return state.findShake ? state.findShake(object) : nullptr;
}

void EffectHost::StartShake(Orrin::Component& shake, int orderType) {
    auto& state = State();
    if (state.startShake) {
        state.startShake(shake, orderType);
    }
}

}  // namespace Dorva
