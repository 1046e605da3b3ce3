/*
 * Delays switching the object off with a routine whose handle allows it to be cancelled.
 */
#include "core/forwarding/DeactiveTime.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(DeactiveTime, "DeactiveTime")

void DeactiveTime::StartDeactive(float time) {
    // Otherwise the earlier wait would still fire: 5 s restarted after 3 s ends at 8 s, not 5.
    Stop();
    if (sceneObject().activeInHierarchy() && enabled()) {
        m_wait = StartRoutine(WaitTime(time));
    }
}

void DeactiveTime::Stop() {
    if (sceneObject().activeInHierarchy()) {
        StopRoutine(m_wait);
    }
}

Orrin::Routine DeactiveTime::WaitTime(float time) {
    co_await Orrin::Seconds(time);
    sceneObject().SetActive(false);
}

}  // namespace Dorva
