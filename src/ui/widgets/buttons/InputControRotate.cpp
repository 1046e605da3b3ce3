/*
 * Sums horizontal drag into an angle and sets the rotation from it, while Start keeps the values
 * that ResetResAngle restores.
 */
#include "ui/widgets/buttons/InputControRotate.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/ui/PointerEventData.h"

ORRIN_DEFINE_TYPE(InputControRotate, "InputControRotate")

void InputControRotate::Describe(Orrin::Fields<InputControRotate>& fields) {
    fields.Add("m_rotateSpeed", &InputControRotate::m_rotateSpeed);
}

void InputControRotate::Start() {
    m_angle = m_resAngle = transform().localEulerAngles().y;
    m_resRotation = transform().rotation();
    m_isCanUse = true;
}

void InputControRotate::OnDrag(Orrin::PointerEventData& eventData) {
    if (!m_isCanUse) {
        return;
    }
    // From angle 0, a delta of 3 at speed 10 gives 30, applied below as -30 about y.
    m_angle += eventData.delta.x * m_rotateSpeed;
    transform().setRotation(Orrin::Quaternion::Euler(0, -m_angle, 0));
}

void InputControRotate::ResetResAngle() {
    transform().setRotation(m_resRotation);
    // Without this the next drag would continue from the old angle.
    m_angle = m_resAngle;
}
