/*
 * Turns light and rim directions set relative to a UI camera into world-space shader globals. The
 * directions are recomputed each frame, or whenever Publish is called, because the camera may
 * turn. The rim colour takes a separate path and is sent only by UpdateMaterialDataUI, which runs
 * on waking, enabling and starting.
 */
#include "presentation/imageeffects/UIGetCamToWorldMatrix.h"

#include "host/object/Fields.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

namespace Dorva {

ORRIN_DEFINE_TYPE(UIGetCamToWorldMatrix, "UIGetCamToWorldMatrix")

void UIGetCamToWorldMatrix::Describe(Orrin::Fields<UIGetCamToWorldMatrix>& fields) {
    fields.Add("UICam", &UIGetCamToWorldMatrix::UICam)
        .Add("LightDirectionUI", &UIGetCamToWorldMatrix::LightDirectionUI)
        .Add("RimDirectionUI", &UIGetCamToWorldMatrix::RimDirectionUI)
        .Add("RimcolorUI", &UIGetCamToWorldMatrix::RimcolorUI);
}

// Call this after changing RimcolorUI at run time, as Update doesn't send the colour. Without a
// camera the global keeps its former value.
void UIGetCamToWorldMatrix::UpdateMaterialDataUI() {
    if (UICam) {
        Orrin::Shader::SetGlobalColor("_RimColorUI", RimcolorUI);
    }
}

void UIGetCamToWorldMatrix::Awake() {
    UpdateMaterialDataUI();
}

void UIGetCamToWorldMatrix::Start() {
    MediumVectorUI = glm::vec4(0.0f);
    UpdateMaterialDataUI();
}

void UIGetCamToWorldMatrix::OnEnable() {
    MediumVectorUI = glm::vec4(0.0f);
    UpdateMaterialDataUI();
}

void UIGetCamToWorldMatrix::Update() {
    Publish();
}

void UIGetCamToWorldMatrix::Publish() {
    LightDirectionUI.x = std::clamp(LightDirectionUI.x, -0.99f, 0.99f);
    LightDirectionUI.y = std::clamp(LightDirectionUI.y, -0.99f, 0.99f);
    // Only x and y are inputs: z is derived to give unit length and overwrites whatever was
    // stored. For example, x 0.6 and y 0 give z 0.8.
    LightDirectionUI.z = std::sqrt(1.0f - LightDirectionUI.x * LightDirectionUI.x -
                                   LightDirectionUI.y * LightDirectionUI.y);
    RimDirectionUI.z =
        std::sqrt(1.0f - RimDirectionUI.x * RimDirectionUI.x - RimDirectionUI.y * RimDirectionUI.y);
    Orrin::Camera* camera = UICam.TryGet();
    if (camera == nullptr) {
        // The globals keep their last directions when there is no camera.
        return;
    }
    glm::mat4 toWorld = camera->cameraToWorldMatrix();
    // The zero w drops the camera's translation, so only its rotation and scale affect the
    // direction.
    glm::vec4 light =
        toWorld * glm::vec4(LightDirectionUI.x, LightDirectionUI.y, LightDirectionUI.z, 0.0f);
    MediumVectorUI = glm::vec4(light.x, light.y, light.z, 0.0f);
    Orrin::Shader::SetGlobalVector("_MyLightDirUI", MediumVectorUI);
    glm::vec4 rim = toWorld * glm::vec4(RimDirectionUI.x, RimDirectionUI.y, RimDirectionUI.z, 0.0f);
    // The same member is reused for both directions and holds the rim one when the method ends.
    MediumVectorUI = glm::vec4(rim.x, rim.y, rim.z, 0.0f);
    Orrin::Shader::SetGlobalVector("_RimDirectionUI", MediumVectorUI);
}

}  // namespace Dorva
