/*
 * Switches an object off and schedules its return, either from Start or whenever EffectData::Play
 * restarts the delays.
 */
#include "presentation/effects/Delay.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

namespace {

// Kept in the services and not in a component, so one switch governs every Delay. It is read in
// Start, so a later change leaves delays that have already started alone.
struct DelayState {
    bool useDelayInStart = true;
};

}  // namespace

ORRIN_DEFINE_TYPE(Delay, "Delay")

void Delay::Describe(Orrin::Fields<Delay>& fields) {
    fields.Add("delayTime", &Delay::delayTime);
}

bool Delay::useDelayInStart() {
    return Orrin::Services::Get<DelayState>().useDelayInStart;
}

void Delay::setUseDelayInStart(bool use) {
    Orrin::Services::Get<DelayState>().useDelayInStart = use;
}

void Delay::Start() {
    if (useDelayInStart()) {
        SetActive();
    }
}

void Delay::SetActive() {
    sceneObject().SetActive(false);
    Invoke("DelayFunc", Orrin::Action([this] { DelayFunc(); }), delayTime);
}

void Delay::DelayFunc() {
    sceneObject().SetActive(true);
}

}  // namespace Dorva
