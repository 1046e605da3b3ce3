#pragma once
// The pattern every full-screen effect follows: its shader (and textures) loaded when it
// starts, its material made on first use and destroyed when it is disabled, its values pushed
// into the material every frame, and the camera image drawn through it. Without a shader the
// image passes through unchanged. Effects with a time counter advance `TimeX` by the frame's
// game time and wrap it to exactly 0 past their limit.
#include "base/Handle.h"
#include "presentation/imageeffects/PostEffect.h"

#include <string>
#include <vector>

namespace Orrin {
class Material;
class RenderTexture;
class Shader;
class Texture2D;
}  // namespace Orrin

namespace Dorva {

class ScreenEffect : public PostEffect {
    ORRIN_OBJECT(ScreenEffect, PostEffect)

public:
    /// The material while it exists; for tests and tools.
    Orrin::Material* material() const { return m_material.TryGet(); }

    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    float TimeX = 1.0f;

protected:
    struct TextureSlot {
        const char* resource;  // built-in resource name
        const char* property;  // shader texture
    };
    struct Setup {
        /// A catalogue path, or with `hostShader` the name a shader is found by.
        const char* shader;
        bool hostShader = false;
        /// TimeX wraps past this; 0 for no counter.
        float timeWrap = 0.0f;
        std::vector<TextureSlot> textures = {};
    };

    explicit ScreenEffect(Setup setup) : m_setup(std::move(setup)) {}

    /// The texture of a slot, by its place in the set-up, which scripts may replace.
    virtual const Orrin::Shared<Orrin::Texture2D>& TextureFor(std::size_t index) const {
        return TextureAt(index);
    }
    /// Where the shader is loaded from (or the name it is found by).
    virtual std::string ShaderPath() const { return m_setup.shader; }
    /// The member's own shader field.
    virtual Orrin::Shared<Orrin::Shader>& ShaderSlot() = 0;
    /// Pushes the member's values (after "_TimeX").
    virtual void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) = 0;
    /// Draws through the material: every pass unless a member says otherwise.
    virtual void Draw(Orrin::RenderTexture& source, Orrin::RenderTexture* destination,
                      Orrin::Material& material);
    /// The loaded texture of a slot (by its place in the set-up), or null.
    const Orrin::Shared<Orrin::Texture2D>& TextureAt(std::size_t index) const;
    static float FrameTime();

    void Start() override;
    void OnDisable() override;

    Orrin::Shared<Orrin::Material> m_material;

private:
    Setup m_setup;
    std::vector<Orrin::Shared<Orrin::Texture2D>> m_textures;
};

}  // namespace Dorva
