/*
 * Blurs a quarter-size copy of the image, first vertically and then horizontally, and mixes it
 * with the sharp source. Both shaders are loaded at the start; the materials are asked for on each
 * draw and destroyed on disabling. Without shaders or blur the image is copied through.
 */
#include "presentation/imageeffects/MP_DOF.h"

#include "host/object/Fields.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_DOF, "MP_DOF")

void MP_DOF::Describe(Orrin::Fields<MP_DOF>& fields) {
    fields.Add("blur", &MP_DOF::blur).Add("blurRadius", &MP_DOF::blurRadius);
}

void MP_DOF::Start() {
    MP_DOFShader = LoadShader("Shader/MP_DOF.shader");
    MP_BlurShader = LoadShader("Shader/MP_blur.shader");
    // A missing or unsupported shader ends the start early and leaves the component enabled; the
    // draw tests the shaders again.
    for (Orrin::Shader* shader : {MP_DOFShader.TryGet(), MP_BlurShader.TryGet()}) {
        if (shader == nullptr) {
            return;
        }
        if (!ReportSupport(*shader)) {
            return;
        }
    }
    if (!SupportsImageEffects()) {
        setEnabled(false);
    }
}

void MP_DOF::OnDisable() {
    DestroyMaterial(m_MPBlurMaterial);
    DestroyMaterial(m_DOFMaterial);
}

void MP_DOF::OnRenderImage(Orrin::RenderTexture* source0, Orrin::RenderTexture* destination) {
    using Orrin::Graphics;
    using Orrin::RenderTexture;
    // A render screen, when set, takes the place of the image passed in.
    RenderTexture* source = renderScreenTexture ? renderScreenTexture.TryGet() : source0;
    if (!MP_DOFShader || !MP_BlurShader || source == nullptr) {
        Copy(source, destination);
        return;
    }
    const int w = source->width();
    const int h = source->height();
    // NaN needs its own test, since it compares unequal to 0.
    if (blur == 0.0f || std::isnan(blur)) {
        Copy(source, destination);
        return;
    }
    Orrin::Material* blurMaterial = MaterialOf(MP_BlurShader, m_MPBlurMaterial);
    Orrin::Material* mixMaterial = MaterialOf(MP_DOFShader, m_DOFMaterial);
    const float step = blurRadius * 0.001953125f;
    blurMaterial->SetVector("offsets", {0.0f, step, 0.0f, 0.0f});
    // At least one pixel, for images under 4 pixels wide or high.
    const int qw = std::max(w / 4, 1);
    const int qh = std::max(h / 4, 1);
    auto b = RenderTexture::GetTemporary(qw, qh, 0, source->format(), "MP_DOF color2B");
    Graphics::Blit(source, b.Get(), blurMaterial, -1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // Dividing by the aspect keeps the step equal in pixels: with radius 3 at 1920 x 1080 it is
    // about 6.3 both ways.
    blurMaterial->SetVector("offsets", {step / aspect, 0.0f, 0.0f, 0.0f});
    auto a = RenderTexture::GetTemporary(qw, qh, 0, source->format(), "MP_DOF color2A");
    Graphics::Blit(b.Get(), a.Get(), blurMaterial, -1);
    RenderTexture::ReleaseTemporary(b);
    // Turns 0.5 into 1 and 0.75 into 3, growing without bound towards 1.
    mixMaterial->SetFloat("_Blur", 1.0f / (1.0f - blur) - 1.0f);
    mixMaterial->SetTexture("_BlurredTex", Orrin::Shared<Orrin::Texture>(a.Get()));
    Graphics::Blit(source, destination, mixMaterial, 0);
    // Lets go of the target before it returns to the pool.
    mixMaterial->SetTexture("_BlurredTex", {});
    RenderTexture::ReleaseTemporary(a);
}

}  // namespace Dorva
