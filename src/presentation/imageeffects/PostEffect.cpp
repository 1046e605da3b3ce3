/*
 * Loads the shaders and textures an image effect draws with, and makes and destroys its material.
 * Both loaders install the built-in resources before they look anything up. The material lives in
 * a slot that the caller keeps, so an effect passes the same slot to MaterialOf on every draw and
 * to DestroyMaterial when it is done.
 */
#include "presentation/imageeffects/PostEffect.h"

#include "core/assets/Assets.h"
#include "host/assets/Resources.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"
#include "presentation/imageeffects/EffectResources.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(PostEffect, "PostEffect")

Orrin::Shared<Orrin::Shader> PostEffect::LoadShader(std::string_view path) {
    EffectResources::Install();
    return Orrin::Shared<Orrin::Shader>(Assets::LoadAsset<Orrin::Shader>(path));
}

Orrin::Shared<Orrin::Texture2D> PostEffect::LoadTexture(std::string_view name) {
    EffectResources::Install();
    return Orrin::Shared<Orrin::Texture2D>(Orrin::Resources::Load<Orrin::Texture2D>(name));
}

Orrin::Material* PostEffect::MaterialOf(const Orrin::Shared<Orrin::Shader>& shader,
                                        Orrin::Shared<Orrin::Material>& slot) {
    // A filled slot wins over the shader: a different shader has no effect until DestroyMaterial
    // has emptied the slot.
    if (!slot && shader) {
        slot = Orrin::Material::Create(shader);
        slot->setHidden(true);
    }
    return slot.TryGet();
}

void PostEffect::DestroyMaterial(Orrin::Shared<Orrin::Material>& slot) {
    if (Orrin::Material* material = slot.TryGet()) {
        Orrin::Object::DestroyImmediate(material);
    }
    // Emptied even when there was nothing to destroy, so that the next MaterialOf finds no stale
    // handle and makes a new material.
    slot = {};
}

void PostEffect::Copy(Orrin::Texture* source, Orrin::RenderTexture* destination) {
    Orrin::Graphics::Blit(source, destination);
}

bool PostEffect::ReportSupport(Orrin::Shader& shader) {
    if (shader.isSupported()) {
        Orrin::Log::Info(shader.name() + " is supported on this platform.");
        return true;
    }
    Orrin::Log::Info(shader.name() + " is NOT supported on this platform.");
    return false;
}

}  // namespace Dorva
