/*
 * Sets the glow shader's values and then draws, either in one pass at full size or through two
 * reduced targets. The drawing relies on `SetValues` for a fresh "_Amount", because it doubles
 * that value on the material along the way.
 */
#include "presentation/imageeffects/MP_Glow.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"

#include <algorithm>
#include <string>

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Glow, "MP_Glow")

MP_Glow::MP_Glow() : ScreenEffect({"Hidden/MP_Glow", true, 100.0f}) {}

void MP_Glow::Describe(Orrin::Fields<MP_Glow>& fields) {
    fields.Add("Amount", &MP_Glow::Amount)
        .Add("DownSizeScale", &MP_Glow::DownSizeScale)
        .Add("Threshold", &MP_Glow::Threshold)
        .Add("Intensity", &MP_Glow::Intensity)
        .Add("Precision", &MP_Glow::Precision);
}

void MP_Glow::SetValues(Orrin::Material& material, Orrin::RenderTexture&) {
    // Refused before the integer divisions below, which cannot take 0.
    if (DownSizeScale <= 0) {
        Orrin::ThrowArgumentRange("DownSizeScale",
                                  "must be at least 1, is " + std::to_string(DownSizeScale));
    }
    material.SetFloat("_Amount", Amount);
    material.SetFloat("_Value1", Threshold);
    material.SetFloat("_Value2", Intensity);
    material.SetFloat("_Value3", Precision);
    material.SetVector(
        "_ScreenResolution",
        {static_cast<float>(Orrin::Graphics::screenWidth() / DownSizeScale),
         static_cast<float>(Orrin::Graphics::screenHeight() / DownSizeScale), 0.0f, 0.0f});
}

void MP_Glow::Draw(Orrin::RenderTexture& source, Orrin::RenderTexture* destination,
                   Orrin::Material& material) {
    using Orrin::Graphics;
    using Orrin::RenderTexture;
    // Here this means a scale of 1: pass 0 alone runs on the source, with no reduced targets.
    if (DownSizeScale < 2) {
        Graphics::Blit(&source, destination, &material, 0);
        return;
    }
    // With the default scale 1920 x 1080 becomes 480 x 270; a side smaller than the scale is held
    // at 1 pixel.
    int w = std::max(source.width() / DownSizeScale, 1);
    int h = std::max(source.height() / DownSizeScale, 1);
    auto a = RenderTexture::GetTemporary(w, h, 0);
    auto b = RenderTexture::GetTemporary(w, h, 0);
    a->setFilterMode(Orrin::FilterMode::Trilinear);
    // The two targets take turns, since a pass cannot read the one it writes. Pass 3 fills `a`,
    // then passes 2 and 0 go to `b` and back, twice, so the result ends in `a`.
    Graphics::Blit(&source, a.Get(), &material, 3);
    b->setFilterMode(Orrin::FilterMode::Trilinear);
    Graphics::Blit(a.Get(), b.Get(), &material, 2);
    Graphics::Blit(b.Get(), a.Get(), &material, 0);
    // The default 4 becomes 8 for the second round and is still 8 in the final pass.
    material.SetFloat("_Amount", Amount * 2.0f);
    Graphics::Blit(a.Get(), b.Get(), &material, 2);
    Graphics::Blit(b.Get(), a.Get(), &material, 0);
    material.SetTexture("_MainTex2", Orrin::Shared<Orrin::Texture>(a.Get()));
    Graphics::Blit(&source, destination, &material, 1);
    // The material must not hold the target once it is back in the pool.
    material.SetTexture("_MainTex2", {});
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

}  // namespace Dorva
