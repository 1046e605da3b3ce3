#pragma once
// The weapon light: publishes the position, colour, brightness and radius of its object as
// light slot 0 every frame. Switched off, the slot's brightness is 0.
#include "base/math/Color.h"
#include "host/object/Component.h"

#include <glm/vec4.hpp>

namespace Orrin {
template <class T>
class Fields;
class Transform;
}  // namespace Orrin

namespace Dorva {

class SetWeaponLight final : public Orrin::Behaviour {
    ORRIN_OBJECT(SetWeaponLight, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<SetWeaponLight>& fields);

    void SetData(float brightness, float radius, float r, float g, float b, float a);
    void CalculateReciprocalPointLightRadius();

    glm::vec4 weaponPos{0.0f};
    float pointLightBrightness = 1.0f;
    Orrin::Color pointLightColor{1, 1, 1, 1};
    float pointLightRadius = 4.2f;
    float reciprocalPointLightRadius = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dorva
