/*
 * Runs one full-screen effect from its set-up. Start loads the shader and the textures; each
 * OnRenderImage then advances the time, fills the material and draws, and OnDisable destroys the
 * material, which the next drawn image makes again.
 */
#include "presentation/imageeffects/ScreenEffect.h"

#include "host/object/Fields.h"
#include "host/object/World.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"
#include "presentation/imageeffects/EffectResources.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ScreenEffect, "ScreenEffect")

float ScreenEffect::FrameTime() {
    return static_cast<float>(Orrin::World::Current().times().deltaTime);
}

void ScreenEffect::Start() {
    EffectResources::Install();
    if (m_setup.hostShader) {
        ShaderSlot() = Orrin::Shader::Find(ShaderPath());
    } else {
        ShaderSlot() = LoadShader(ShaderPath());
    }
    m_textures.clear();
    for (const TextureSlot& slot : m_setup.textures) {
        // A failed load keeps its place as null, so index i here always matches slot i of the
        // set-up.
        m_textures.push_back(LoadTexture(slot.resource));
    }
    if (!SupportsImageEffects()) {
        setEnabled(false);
    }
}

void ScreenEffect::OnDisable() {
    DestroyMaterial(m_material);
}

const Orrin::Shared<Orrin::Texture2D>& ScreenEffect::TextureAt(std::size_t index) const {
    // A lasting empty handle, because the method returns a reference.
    static const Orrin::Shared<Orrin::Texture2D> s_none;
    return index < m_textures.size() ? m_textures[index] : s_none;
}

void ScreenEffect::Draw(Orrin::RenderTexture& source, Orrin::RenderTexture* destination,
                        Orrin::Material& material) {
    Orrin::Graphics::Blit(&source, destination, &material, -1);
}

void ScreenEffect::OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) {
    Orrin::Shared<Orrin::Shader>& shader = ShaderSlot();
    if (!shader || source == nullptr) {
        Copy(source, destination);
        return;
    }
    if (m_setup.timeWrap > 0.0f) {
        float next = TimeX + FrameTime();
        // With a wrap of 100, 99.99 plus 0.02 goes to 0 and not to 0.01, while exactly 100 is
        // kept.
        TimeX = next > m_setup.timeWrap ? 0.0f : next;
    }
    Orrin::Material* material = MaterialOf(shader, m_material);
    if (m_setup.timeWrap > 0.0f) {
        material->SetFloat("_TimeX", TimeX);
    }
    SetValues(*material, *source);
    for (std::size_t i = 0; i < m_setup.textures.size(); ++i) {
        // Set after SetValues, so a slot wins over a texture of the same name set there.
        material->SetTexture(m_setup.textures[i].property, TextureFor(i));
    }
    Draw(*source, destination, *material);
}

}  // namespace Dorva
