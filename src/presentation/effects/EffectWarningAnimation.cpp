/*
 * Drives one material float over time. `Play` finds the material, writes the low value and resets
 * the clock; `Update` then moves the value along until the time is up and clears `m_isOpen`, after
 * which it does nothing until the next `Play`.
 */
#include "presentation/effects/EffectWarningAnimation.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(EffectWarningAnimation, "EffectWarningAnimation")

void EffectWarningAnimation::Describe(Orrin::Fields<EffectWarningAnimation>& fields) {
    fields.Add("m_obj", &EffectWarningAnimation::m_obj)
        .Add("m_shaderKeyValue", &EffectWarningAnimation::m_shaderKeyValue)
        .Add("m_minValue", &EffectWarningAnimation::m_minValue)
        .Add("m_maxValue", &EffectWarningAnimation::m_maxValue);
}

void EffectWarningAnimation::Play(float timeLength) {
    if (!m_mat) {
        if (Orrin::SceneObject* obj = m_obj.TryGet()) {
            if (auto* renderer = obj->GetComponent<Orrin::Renderer>()) {
                m_mat = Orrin::Ref<Orrin::Material>(renderer->material().TryGet());
            }
        }
    }
    Orrin::Material* material = m_mat.TryGet();
    if (material == nullptr) {
        return;
    }
    material->SetFloat(m_shaderKeyValue, m_minValue);
    m_maxTime = timeLength < 0.0f ? 1.0f : timeLength;
    m_curTime = 0.0f;
    m_curValue = m_minValue;
    m_isOpen = true;
}

void EffectWarningAnimation::Update() {
    if (!m_isOpen) {
        return;
    }
    if (m_curTime < m_maxTime) {
        // Linear in elapsed time: from 0 to 1 over 2 seconds, 0.5 seconds in gives 0.25. The clock
        // advances after the value is taken.
        m_curValue = m_minValue + (m_maxValue - m_minValue) * (m_curTime / m_maxTime);
        m_curTime += static_cast<float>(Orrin::World::Current().times().deltaTime);
    } else {
        // Ends on the exact maximum. A length of 0 comes straight here, so the division above
        // never sees it.
        m_curValue = m_maxValue;
        m_isOpen = false;
    }
    if (Orrin::Material* material = m_mat.TryGet()) {
        material->SetFloat(m_shaderKeyValue, m_curValue);
    }
}

}  // namespace Dorva
