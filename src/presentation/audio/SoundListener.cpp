/*
 * Passes its own transform and the target's to the sound manager on each update. Update does
 * nothing until Start has stored the first and SetTarget has supplied the second.
 */
#include "presentation/audio/SoundListener.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "presentation/audio/SoundMgr.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(SoundListener, "SoundListener")

void SoundListener::SetTarget(Orrin::Transform* target) {
    m_target = target;
}

Orrin::Transform* SoundListener::target() const {
    return m_target.TryGet();
}

void SoundListener::Start() {
    m_myTransform = &sceneObject().transform();
}

void SoundListener::Update() {
    if (m_myTransform && m_target) {
        SoundMgr::UpdateDefaultListener(m_myTransform.TryGet(), m_target.TryGet());
    }
}

}  // namespace Dorva
