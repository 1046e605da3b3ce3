#include "presentation/effects/EffectHost.h"

#include "base/Services.h"

namespace Dorva {

namespace {

struct EffectHostState {
    EffectHost::RunningQuery running;
    EffectHost::ShakeFinder findShake;
    EffectHost::ShakeStarter startShake;
};

EffectHostState& State() {
    return Orrin::Services::Get<EffectHostState>();
}

}  // namespace

void EffectHost::SetRunningQuery(RunningQuery query) {
    State().running = std::move(query);
}

void EffectHost::SetShake(ShakeFinder finder, ShakeStarter starter) {
    State().findShake = std::move(finder);
    State().startShake = std::move(starter);
}

bool EffectHost::isRunGame() {
    auto& state = State();
    return !state.running || state.running();
}

Orrin::Component* EffectHost::FindShake(Orrin::SceneObject& object) {
    auto& state = State();
    return state.findShake ? state.findShake(object) : nullptr;
}

void EffectHost::StartShake(Orrin::Component& shake, int orderType) {
    auto& state = State();
    if (state.startShake) {
        state.startShake(shake, orderType);
    }
}

}  // namespace Dorva
