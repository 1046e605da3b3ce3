/*
 * Publishes the rim and light settings as global shader values. Each `Update` turns the rim
 * direction from camera space to world space, so the rim light follows the view. The rim colour is
 * sent on waking, enabling and starting, or on request, and the first one recorded is put back on
 * disabling.
 */
#include "presentation/imageeffects/GetCamToWorldMatrix.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

namespace Dorva {

namespace {

// Shared by all instances through the services: whichever records first sets the colour that each
// of them restores.
struct RimColorState {
    bool s_isInitColor = false;
    Orrin::Color s_InitColor = Orrin::Color::White();
};

}  // namespace

ORRIN_DEFINE_TYPE(GetCamToWorldMatrix, "GetCamToWorldMatrix")

void GetCamToWorldMatrix::Describe(Orrin::Fields<GetCamToWorldMatrix>& fields) {
    fields.Add("SceneCam", &GetCamToWorldMatrix::SceneCam)
        .Add("LightDirection", &GetCamToWorldMatrix::LightDirection)
        .Add("RimDirection", &GetCamToWorldMatrix::RimDirection)
        .Add("RimColor", &GetCamToWorldMatrix::RimColor);
}

void GetCamToWorldMatrix::UpdateRimColorToShader() {
    Orrin::Shader::SetGlobalColor("_RimColor", RimColor);
}

// Runs from both `OnEnable` and `Start`; the flag keeps later calls from overwriting the recorded
// colour. Without a camera nothing is recorded or sent.
void GetCamToWorldMatrix::UpdateMaterialData() {
    if (!SceneCam) {
        return;
    }
    auto& state = Orrin::Services::Get<RimColorState>();
    if (!state.s_isInitColor) {
        state.s_isInitColor = true;
        state.s_InitColor = RimColor;
    }
    Orrin::Shader::SetGlobalColor("_RimColor", RimColor);
}

void GetCamToWorldMatrix::Awake() {
    if (SceneCam) {
        Orrin::Shader::SetGlobalColor("_RimColor", RimColor);
    }
}

void GetCamToWorldMatrix::Start() {
    MediumVector = glm::vec4(0.0f);
    UpdateMaterialData();
}

void GetCamToWorldMatrix::OnEnable() {
    MediumVector = glm::vec4(0.0f);
    UpdateMaterialData();
}

void GetCamToWorldMatrix::Update() {
    Publish();
}

void GetCamToWorldMatrix::Publish() {
    LightDirection.x = std::clamp(LightDirection.x, -0.99f, 0.99f);
    LightDirection.y = std::clamp(LightDirection.y, -0.99f, 0.99f);
    LightDirection.z = std::clamp(LightDirection.z, -0.99f, 0.99f);
    // Completes x and y to a unit vector facing along positive z: 0.6 and 0 give 0.8. This relies
    // on x² + y² being at most 1.
    RimDirection.z =
        std::sqrt(1.0f - RimDirection.x * RimDirection.x - RimDirection.y * RimDirection.y);
    Orrin::Camera* camera = SceneCam.TryGet();
    if (camera == nullptr) {
        return;
    }
    Orrin::Shader::SetGlobalVector(
        "_MyLightDir", glm::vec4(LightDirection.x, LightDirection.y, LightDirection.z, 0.0f));
    // The w of 0 marks a direction, so the camera's rotation applies but its position does not.
    glm::vec4 world = camera->cameraToWorldMatrix() *
                      glm::vec4(RimDirection.x, RimDirection.y, RimDirection.z, 0.0f);
    MediumVector = glm::vec4(world.x, world.y, world.z, MediumVector.w);
    Orrin::Shader::SetGlobalVector("_RimDirection", MediumVector);
}

void GetCamToWorldMatrix::OnDisable() {
    // `Find` does not insist on a state: if no colour was ever recorded, the global is left as it
    // is.
    auto* state = Orrin::Services::Find<RimColorState>();
    if (state != nullptr && state->s_isInitColor) {
        Orrin::Shader::SetGlobalColor("_RimColor", state->s_InitColor);
    }
}

}  // namespace Dorva
