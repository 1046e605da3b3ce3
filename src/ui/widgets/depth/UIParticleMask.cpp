/*
 * Sets up stencil clipping in Start: the mask's own graphic gets the marking shader, then
 * ClipRenderer moves each particle and trail material below to its twin. Renderers added later are
 * not covered, since the search runs once.
 */
#include "ui/widgets/depth/UIParticleMask.h"

#include "host/assets/Resources.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/render/TrailRenderer.h"
#include "ui/widgets/depth/UIMaskShaders.h"

#include <fmt/format.h>

#include <string>
#include <vector>

ORRIN_DEFINE_TYPE(UIParticleMask, "UIParticleMask")

void UIParticleMask::Start() {
    Mask::Start();
    // In the editor the shared materials keep their own shaders.
    if (Orrin::Application::isEditor()) {
        return;
    }
    // Has to come before the loads below, which find the shaders under the paths it adds.
    UIMaskShaders::Install();
    if (Orrin::Graphic* image = graphic()) {
        auto* shader = Orrin::Resources::Load<Orrin::Shader>(std::string(PATH) + "UI-Mask");
        image->setMaterial(Orrin::Material::Create(Orrin::Shared<Orrin::Shader>(shader)));
    }
    std::vector<Orrin::ParticleSystemRenderer*> particles;
    sceneObject().GetComponentsInChildren(particles, /*includeInactive=*/true);
    for (Orrin::ParticleSystemRenderer* renderer : particles) {
        ClipRenderer(*renderer);
    }
    std::vector<Orrin::TrailRenderer*> trails;
    sceneObject().GetComponentsInChildren(trails, /*includeInactive=*/true);
    for (Orrin::TrailRenderer* renderer : trails) {
        ClipRenderer(*renderer);
    }
}

void UIParticleMask::ClipRenderer(Orrin::Renderer& renderer) {
    Orrin::Shared<Orrin::Material> material = renderer.sharedMaterial();
    if (!material || !material->shader()) {
        return;
    }
    const std::string& shaderName = material->shader()->name();
    // Without this test a second visit would look for "Shader/UIMask/Shader/UIMask/Orrin/Sprite",
    // find nothing and log a warning.
    if (shaderName.starts_with(PATH)) {
        return;  // already clipped, by this mask or another sharing the material
    }
    // "Orrin/Sprite" leads to "Shader/UIMask/Orrin/Sprite". The material is changed in place, not
    // copied.
    if (auto* clipped = Orrin::Resources::Load<Orrin::Shader>(std::string(PATH) + shaderName)) {
        material->setShader(Orrin::Shared<Orrin::Shader>(clipped));
    } else {
        Orrin::Log::Warning(fmt::format("{}  的材质  {} : 不支持的UI特效裁切 {}", name(),
                                        material->name(), shaderName));
    }
}
