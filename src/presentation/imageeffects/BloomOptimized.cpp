/*
 * Adds a glow to the camera image. `OnRenderImage` shrinks the source into a small texture, blurs
 * it over a number of rounds with growing offsets, and draws source and blur together into the
 * destination. `Start` loads the shader, without which the image is only copied, and `OnDisable`
 * destroys the material that rendering uses.
 */
#include "presentation/imageeffects/BloomOptimized.h"

#include "host/object/Fields.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(BloomOptimized, "BloomOptimized")

void BloomOptimized::Describe(Orrin::Fields<BloomOptimized>& fields) {
    fields.Add("threshold", &BloomOptimized::threshold)
        .Add("intensity", &BloomOptimized::intensity)
        .Add("blurSize", &BloomOptimized::blurSize)
        .Add("blurIterations", &BloomOptimized::blurIterations)
        .Add("moreBloom", &BloomOptimized::moreBloom)
        .Add("blurType", &BloomOptimized::blurType)
        .Add("fastBloomShader", &BloomOptimized::fastBloomShader);
}

void BloomOptimized::Awake() {
    // Off until the camera controller switches it on, which runs its start.
    setEnabled(false);
}

void BloomOptimized::Start() {
    fastBloomShader = LoadShader("Shader/MobileBloom.shader");
    if (!SupportsImageEffects()) {
        setEnabled(false);
    }
}

void BloomOptimized::OnDisable() {
    DestroyMaterial(fastBloomMaterial);
}

void BloomOptimized::OnRenderImage(Orrin::RenderTexture* source0,
                                   Orrin::RenderTexture* destination) {
    using Orrin::Graphics;
    using Orrin::RenderTexture;
    // A set `renderScreenTexture` takes the place of the image handed in.
    RenderTexture* source = renderScreenTexture ? renderScreenTexture.TryGet() : source0;
    if (!fastBloomShader || source == nullptr) {
        Copy(source, destination);
        return;
    }
    Orrin::Material* material = MaterialOf(fastBloomShader, fastBloomMaterial);
    const float offset = blurSize * 0.5f;
    material->SetVector("_Parameter", {offset, 0.0f, threshold, intensity});
    material->SetFloat("_MoreBloom", moreBloom);
    // An eighth of each side, so 1920 x 1080 becomes 240 x 135. The lower bound keeps a source
    // under 8 pixels from giving a size of 0.
    const int w = std::max(source->width() / 8, 1);
    const int h = std::max(source->height() / 8, 1);
    const auto format = source->format();
    auto r = RenderTexture::GetTemporary(w, h, 0, format, "BloomOptimized_8_1");
    r->setFilterMode(Orrin::FilterMode::Bilinear);
    Graphics::Blit(source, r.Get(), material, 1);
    // Each blur type uses two neighbouring passes: 4 and 5 for `Sgx`, otherwise 2 and 3.
    const int firstBlur = blurType == BlurType::Sgx ? 4 : 2;
    for (int i = 0; i < blurIterations; ++i) {
        // The offset grows by 1 each round: a `blurSize` of 3 gives 1.5, 2.5, 3.5. With no
        // iterations the shrunken image is used unblurred.
        material->SetVector("_Parameter",
                            {offset + static_cast<float>(i), 0.0f, threshold, intensity});
        material->SetFloat("_MoreBloom", moreBloom);
        auto b1 = RenderTexture::GetTemporary(w, h, 0, format, "BloomOptimized_b1");
        b1->setFilterMode(Orrin::FilterMode::Bilinear);
        Graphics::Blit(r.Get(), b1.Get(), material, firstBlur);
        // Released only after the blit has read it. `r` then takes over the new texture, so one
        // temporary is held between steps and the last is released at the end.
        RenderTexture::ReleaseTemporary(r);
        r = b1;
        auto b2 = RenderTexture::GetTemporary(w, h, 0, format, "BloomOptimized_b2");
        b2->setFilterMode(Orrin::FilterMode::Bilinear);
        Graphics::Blit(r.Get(), b2.Get(), material, firstBlur + 1);
        RenderTexture::ReleaseTemporary(r);
        r = b2;
    }
    material->SetTexture("_Bloom", Orrin::Shared<Orrin::Texture>(r.Get()));
    Graphics::Blit(source, destination, material, 0);
    // Unbinds the texture before it is released, so the material does not keep pointing at a
    // temporary that may be reused.
    material->SetTexture("_Bloom", {});
    RenderTexture::ReleaseTemporary(r);
}

}  // namespace Dorva
