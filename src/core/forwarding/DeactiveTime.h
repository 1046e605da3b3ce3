#pragma once
// Switches its object off a given time of scaled game time after `StartDeactive`. Starting
// again restarts the wait; on an inactive object nothing starts.
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"

namespace Dorva {

class DeactiveTime : public Orrin::ScriptComponent {
    ORRIN_OBJECT(DeactiveTime, Orrin::ScriptComponent)
public:
    void StartDeactive(float time);
    void Stop();

private:
    Orrin::Routine WaitTime(float time);
    Orrin::RoutineHandle m_wait;
};

}  // namespace Dorva
