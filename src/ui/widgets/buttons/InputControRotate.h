#pragma once
// Turns a model about the vertical axis by the horizontal drags it is handed.
#include "base/math/Quaternion.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class PointerEventData;
template <class T>
class Fields;
}  // namespace Orrin

class InputControRotate : public Orrin::ScriptComponent {
    ORRIN_OBJECT(InputControRotate, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<InputControRotate>& fields);

    float m_rotateSpeed = 10;
    float m_angle = 0;
    float m_resAngle = 0;
    Orrin::Quaternion m_resRotation;
    bool m_isCanUse = true;

    void OnDrag(Orrin::PointerEventData& eventData);
    /// Back to the rotation it started with.
    void ResetResAngle();
    void SetCanUse(bool canUse) { m_isCanUse = canUse; }

protected:
    void Start() override;
};
