/*
 * Turns the component's frame update into one `Scheduler::Tick`; an exception from there passes
 * through to the component's caller.
 */
#include "core/scheduling/SchedulerBehaviour.h"

#include "core/scheduling/Scheduler.h"
#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(SchedulerBehaviour, "Dorva.Scheduler.SchedulerBehaviour")

SchedulerBehaviour::SchedulerBehaviour() {
    setHidden(true);
}

void SchedulerBehaviour::Update() {
    Scheduler::Tick();
}

}  // namespace Dorva
