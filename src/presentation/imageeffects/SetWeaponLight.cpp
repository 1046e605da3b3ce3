/*
 * Feeds light slot 0 of the global shader parameters from the object this component sits on.
 * SetData stores new settings, and Update pushes position, colour, brightness and both radius
 * values each frame, so a change reaches the shaders with the next Update. Enabling and disabling
 * write the slot's brightness at once, without waiting for a frame.
 */
#include "presentation/imageeffects/SetWeaponLight.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Light.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/LightSlots.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(SetWeaponLight, "SetWeaponLight")

void SetWeaponLight::Describe(Orrin::Fields<SetWeaponLight>& fields) {
    fields.Add("pointLightBrightness", &SetWeaponLight::pointLightBrightness)
        .Add("pointLightColor", &SetWeaponLight::pointLightColor)
        .Add("pointLightRadius", &SetWeaponLight::pointLightRadius);
}

void SetWeaponLight::SetData(float brightness, float radius, float r, float g, float b, float a) {
    pointLightBrightness = brightness;
    pointLightColor = Orrin::Color(r, g, b, a);
    pointLightRadius = radius;
    // Update publishes the stored reciprocal without recomputing it, so it has to follow the
    // radius here.
    CalculateReciprocalPointLightRadius();
}

void SetWeaponLight::CalculateReciprocalPointLightRadius() {
    // The default radius 4.2 gives about 0.238; a zero or negative radius gives 0 instead of a
    // division by zero.
    reciprocalPointLightRadius = pointLightRadius > 0.0f ? 1.0f / pointLightRadius : 0.0f;
}

void SetWeaponLight::Awake() {
    if (auto* light = sceneObject().GetComponent<Orrin::Light>()) {
        light->setEnabled(false);
    }
}

void SetWeaponLight::Start() {
    CalculateReciprocalPointLightRadius();
    weaponPos = glm::vec4(0.0f);
}

void SetWeaponLight::Update() {
    // Negative settings are clamped in the fields themselves, so later readers see 0 too.
    pointLightBrightness = std::max(pointLightBrightness, 0.0f);
    pointLightRadius = std::max(pointLightRadius, 0.0f);
    Orrin::Vector3 p = transform().position();
    weaponPos = glm::vec4(p.x, p.y, p.z, 0.0f);
    const LightSlots::Ids& ids = LightSlots::Slot(0);
    Orrin::Shader::SetGlobalVector(ids.weaponPosWorld, weaponPos);
    Orrin::Shader::SetGlobalColor(ids.pointLightColor, pointLightColor);
    Orrin::Shader::SetGlobalFloat(ids.pointLightBrightness, pointLightBrightness);
    Orrin::Shader::SetGlobalFloat(ids.pointLightRadius, pointLightRadius);
    Orrin::Shader::SetGlobalFloat(ids.reciprocalPointLightRadius, reciprocalPointLightRadius);
    // This light has no skill position, so the slot's one is set to kFar on all three axes.
    Orrin::Shader::SetGlobalVector(
        ids.skillPos, glm::vec4(LightSlots::kFar, LightSlots::kFar, LightSlots::kFar, 0.0f));
}

void SetWeaponLight::OnEnable() {
    Orrin::Shader::SetGlobalFloat(LightSlots::Slot(0).pointLightBrightness, pointLightBrightness);
}

void SetWeaponLight::OnDisable() {
    Orrin::Shader::SetGlobalFloat(LightSlots::Slot(0).pointLightBrightness, 0.0f);
}

}  // namespace Dorva
