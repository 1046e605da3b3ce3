/*
 * Runs one light's timed life and writes its strength into the global shader values of its slot.
 * Enabling resets the clock and lists the light with the manager, whose tick sets `Index` before
 * calling the update here. When its time is over the light takes itself off the list, and the
 * manager then has the freed slot reset through the static method at the end.
 */
#include "presentation/imageeffects/GrassSkill.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/GrassSkillManager.h"
#include "presentation/imageeffects/LightSlots.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(GrassSkill, "GrassSkill")

void GrassSkill::Describe(Orrin::Fields<GrassSkill>& fields) {
    fields.Add("Index", &GrassSkill::Index)
        .Add("delayTime", &GrassSkill::delayTime)
        .Add("liftTime", &GrassSkill::liftTime)
        .Add("fadeTime", &GrassSkill::fadeTime)
        .Add("Range", &GrassSkill::Range)
        .Add("Intensity", &GrassSkill::Intensity)
        .Add("Color", &GrassSkill::Color)
        .Add("PointLightRadius", &GrassSkill::PointLightRadius)
        .Add("PointLightBrightness", &GrassSkill::PointLightBrightness);
}

// The clock restarts even if the light is still listed, as `Add` then leaves it in place. A light
// that ran out stays enabled but unlisted, so it has to be enabled afresh to shine again.
void GrassSkill::OnEnable() {
    curTime = 0.0f;
    GrassSkillManager::Add(this);
}

void GrassSkill::OnDisable() {
    GrassSkillManager::Remove(this);
}

void GrassSkill::OnDestroy() {
    GrassSkillManager::Remove(this);
}

// With the defaults (1, 5 and 0.5 s) nothing is written before 1 s; `k` rises to 1 at 1.5 s, holds
// until 5.5 s and is back at 0 at 6 s.
void GrassSkill::UpdateShader() {
    curTime += static_cast<float>(Orrin::World::Current().times().deltaTime);
    const float d = delayTime;
    const float L = liftTime;
    const float f = fadeTime;
    if (curTime < d) {
        return;
    }
    if (curTime > d + L) {
        // Writes nothing on this tick, so the slot keeps its last values until the manager's next
        // one.
        GrassSkillManager::Remove(this);
        return;
    }
    const float t = curTime - d;
    float k = 0.0f;
    if (t >= 0.0f && t <= f) {
        // A fade of 0 would make 0 / 0 here: the light is then fully on at once.
        k = f > 0.0f ? std::clamp(t / f, 0.0f, 1.0f) : 1.0f;
    } else if (t > f && t < L - f) {
        k = 1.0f;
    } else if (t >= L - f && t < L) {
        // A fade of 0 cannot get here, as t would have to be both at least L and below it, so this
        // never divides by 0.
        k = 1.0f - std::clamp((t - (L - f)) / f, 0.0f, 1.0f);
    }
    const LightSlots::Ids& ids = LightSlots::Slot(Index);
    Orrin::Shader::SetGlobalFloat(ids.skillRange, k * Range);
    Orrin::Shader::SetGlobalFloat(ids.pointLightRadius, k * PointLightRadius);
    Orrin::Shader::SetGlobalFloat(ids.skillIntensity, k * Intensity);
    Orrin::Vector3 p = transform().position();
    glm::vec4 position(p.x, p.y, p.z, 0.0f);
    Orrin::Shader::SetGlobalVector(ids.skillPos, position);
    // Taken from the full radius, not the faded one: 4 gives 0.25 throughout.
    Orrin::Shader::SetGlobalFloat(ids.reciprocalPointLightRadius,
                                  PointLightRadius == 0.0f ? 0.0f : 1.0f / PointLightRadius);
    Orrin::Shader::SetGlobalFloat(ids.pointLightBrightness, PointLightBrightness);
    Orrin::Shader::SetGlobalVector(ids.weaponPosWorld, position);
    Orrin::Shader::SetGlobalColor(ids.pointLightColor, Color);
}

// Tests the range first because `Slot` throws outside 0 to 3.
void GrassSkill::UpdateDefaultByIndex(std::int32_t index) {
    if (index < 0 || index > 3) {
        return;
    }
    const LightSlots::Ids& ids = LightSlots::Slot(index);
    const glm::vec4 far(LightSlots::kFar, LightSlots::kFar, LightSlots::kFar, 0.0f);
    Orrin::Shader::SetGlobalFloat(ids.skillRange, 0.0f);
    Orrin::Shader::SetGlobalFloat(ids.pointLightRadius, 0.0f);
    Orrin::Shader::SetGlobalFloat(ids.reciprocalPointLightRadius, 0.0f);
    Orrin::Shader::SetGlobalFloat(ids.pointLightBrightness, 0.0f);
    Orrin::Shader::SetGlobalVector(ids.skillPos, far);
    Orrin::Shader::SetGlobalVector(ids.weaponPosWorld, far);
    Orrin::Shader::SetGlobalColor(ids.pointLightColor, Orrin::Color(0, 0, 0, 1));
}

}  // namespace Dorva
