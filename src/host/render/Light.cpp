/*
 * Keeps a list of the enabled lights and picks one of them for the shader globals. OnEnable and
 * Deactivated add and remove a light, and m_listed records membership so that repeated calls do
 * not list it twice. The list holds plain pointers, so the destructor must also take out a light
 * that is still listed. PublishFor reads the list and the ambient colour, which share one
 * LightState service.
 */
#include "host/render/Light.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/render/Shader.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Light, "Orrin.Light")

void Light::Describe(Fields<Light>& fields) {
    fields.Add("type", &Light::m_type)
        .Add("color", &Light::m_color)
        .Add("intensity", &Light::m_intensity)
        .Add("range", &Light::m_range)
        .Add("spotAngle", &Light::m_spotAngle)
        .Add("shadows", &Light::m_shadows)
        .Add("cullingMask", &Light::m_cullingMask);
}

namespace {

struct LightState {
    std::vector<Light*> lights;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    int directionId = Shader::PropertyToID("_OrrinLightDirection");
    int colorId = Shader::PropertyToID("_OrrinLightColor");
    int ambientId = Shader::PropertyToID("_OrrinAmbientLight");
};

}  // namespace

Light::~Light() {
    if (m_listed) {
        // Find may give null, and then there is no list to leave.
        if (auto* state = Services::Find<LightState>()) {
            std::erase(state->lights, this);
        }
    }
}

void Light::OnEnable() {
    if (!m_listed) {
        Services::Get<LightState>().lights.push_back(this);
        m_listed = true;
    }
}

void Light::Deactivated() {
    if (m_listed) {
        std::erase(Services::Get<LightState>().lights, this);
        m_listed = false;
    }
}

Color Light::ambientLight() {
    return Services::Get<LightState>().ambient;
}
void Light::setAmbientLight(Color color) {
    Services::Get<LightState>().ambient = color;
}

void Light::PublishFor(int cullingMask) {
    auto& state = Services::Get<LightState>();
    const Light* brightest = nullptr;
    for (const Light* light : state.lights) {
        // Only a strictly higher intensity replaces the choice, so among equals the light listed
        // first wins: intensities 1, 2, 2 pick the second. Colour plays no part in the comparison.
        if (light->m_type == LightType::Directional && (light->m_cullingMask & cullingMask) &&
            (!brightest || light->m_intensity > brightest->m_intensity)) {
            brightest = light;
        }
    }
    // Without a match the globals are still written, so an earlier camera's light does not linger.
    Color color = brightest ? brightest->m_color * brightest->m_intensity : Color::Clear();
    Vector3 direction = brightest ? brightest->transform().forward() : Vector3::Forward();
    Shader::SetGlobalVector(state.directionId, {direction.x, direction.y, direction.z, 0.0f});
    Shader::SetGlobalColor(state.colorId, color);
    Shader::SetGlobalColor(state.ambientId, state.ambient);
}

}  // namespace Orrin
