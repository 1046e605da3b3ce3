#pragma once
// The hidden component on "__DORVA__": turns the application's notifications and the back
// key into the framework's events, and runs the framework's routines.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class DorvaBehaviour : public Orrin::ScriptComponent {
    ORRIN_OBJECT(DorvaBehaviour, Orrin::ScriptComponent)
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace Dorva
