/*
 * Runs a two-pass image effect on the camera's picture. Awake gathers the shader, a material made
 * from it and the current settings into one configuration object, which OnRenderImage hands to the
 * static Eveulate for each image. Eveulate draws through a temporary texture, or copies the
 * picture unchanged when it has no material to work with.
 */
#include "presentation/imageeffects/VQFXAA.h"

#include "host/object/Fields.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(VQFXAA, "DARudozodiz.PostProcess.VQFXAA")

void VQFXAA::Describe(Orrin::Fields<VQFXAA>& fields) {
    fields.Add("FXAAShader", &VQFXAA::FXAAShader)
        .Add("LuminanceSource", &VQFXAA::LuminanceSource)
        .Add("ContrastThreshold", &VQFXAA::ContrastThreshold)
        .Add("RelativeThreshold", &VQFXAA::RelativeThreshold)
        .Add("SubpixelBlending", &VQFXAA::SubpixelBlending)
        .Add("LowQuality", &VQFXAA::LowQuality)
        .Add("GammaBlending", &VQFXAA::GammaBlending);
}

// Without a shader the result is an empty handle, which Eveulate later treats as a reason to copy.
Orrin::Shared<Orrin::Material> VQFXAA::_CreateFXAAMaterial() {
    if (!FXAAShader) {
        return {};
    }
    auto material = Orrin::Material::Create(FXAAShader);
    material->setHidden(true);
    return material;
}

void VQFXAA::Awake() {
    // A shader assigned beforehand is kept; the load is only a fallback and must come before the
    // material is created.
    if (!FXAAShader) {
        FXAAShader = LoadShader("Shader/VQFXAA.shader");
    }
    _FXAAConfig = std::make_unique<FXAAConfig>(_CreateFXAAMaterial(), ContrastThreshold,
                                               RelativeThreshold, SubpixelBlending, LowQuality,
                                               GammaBlending, LUMINANCE_PASS, FXAA_PASS);
}

void VQFXAA::OnDestroy() {
    // The configuration doesn't exist if Awake never ran.
    if (_FXAAConfig) {
        DestroyMaterial(_FXAAConfig->FXAAMaterial);
    }
}

void VQFXAA::SetQuality(bool lowQuality) {
    // Both copies are written: the field serves a call made before Awake, which reads it, and the
    // configuration serves calls made afterwards.
    LowQuality = lowQuality;
    if (_FXAAConfig) {
        _FXAAConfig->LowQuality = lowQuality;
    }
}

void VQFXAA::OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) {
    // When set, renderScreenTexture replaces the picture passed in by the host.
    Orrin::RenderTexture* from = renderScreenTexture ? renderScreenTexture.TryGet() : source;
    Eveulate(from, destination, _FXAAConfig.get());
}

void VQFXAA::Eveulate(Orrin::RenderTexture* source, Orrin::RenderTexture* destination,
                      const FXAAConfig* config) {
    using Orrin::RenderTexture;
    Orrin::Material* material = config ? config->FXAAMaterial.TryGet() : nullptr;
    if (material == nullptr || source == nullptr) {
        Copy(source, destination);
        return;
    }
    material->SetFloat("_ContrastThreshold", config->ContrastThreshold);
    material->SetFloat("_RelativeThreshold", config->RelativeThreshold);
    material->SetFloat("_SubpixelBlending", config->SubpixelBlending);
    // Keywords stay on the material between draws, so each one must be switched off explicitly as
    // well as on; otherwise a change from low to high quality would have no effect.
    if (config->LowQuality) {
        material->EnableKeyword("LOW_QUALITY");
    } else {
        material->DisableKeyword("LOW_QUALITY");
    }
    if (config->GammaBlending) {
        material->EnableKeyword("GAMMA_BLENDING");
    } else {
        material->DisableKeyword("GAMMA_BLENDING");
    }
    // The intermediate texture matches the source in size and format and needs no depth buffer.
    // The first pass fills it and the second reads it, so it can be released only after both
    // draws.
    auto luminance = RenderTexture::GetTemporary(source->width(), source->height(), 0,
                                                 source->format(), "VQFXAA");
    Orrin::Graphics::Blit(source, luminance.Get(), material, config->LuminancePass);
    Orrin::Graphics::Blit(luminance.Get(), destination, material, config->FXAAPass);
    RenderTexture::ReleaseTemporary(luminance);
}

}  // namespace Dorva
