#pragma once
// Fast approximate anti-aliasing for the main camera, in two passes: luminance, then the
// smoothing of edges whose contrast passes both thresholds. The settings are taken into its
// configuration when it wakes; only `SetQuality` changes them later.
#include "base/Handle.h"
#include "presentation/imageeffects/PostEffect.h"

#include <cstdint>
#include <memory>

namespace Orrin {
class Material;
class RenderTexture;
class Shader;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class VQFXAA final : public PostEffect {
    ORRIN_OBJECT(VQFXAA, PostEffect)

public:
    static constexpr std::int32_t LUMINANCE_PASS = 0;
    static constexpr std::int32_t FXAA_PASS = 1;

    enum class LuminanceMode { Calculate = 0 };

    struct FXAAConfig {
        FXAAConfig(Orrin::Shared<Orrin::Material> material, float contrast, float relative,
                   float subpixel, bool lowQuality, bool gammaBlending, std::int32_t luminancePass,
                   std::int32_t fxaaPass)
            : FXAAMaterial(std::move(material)),
              ContrastThreshold(contrast),
              RelativeThreshold(relative),
              SubpixelBlending(subpixel),
              LowQuality(lowQuality),
              GammaBlending(gammaBlending),
              LuminancePass(luminancePass),
              FXAAPass(fxaaPass) {}
        Orrin::Shared<Orrin::Material> FXAAMaterial;
        float ContrastThreshold;
        float RelativeThreshold;
        float SubpixelBlending;
        bool LowQuality;
        bool GammaBlending;
        std::int32_t LuminancePass;
        std::int32_t FXAAPass;
    };

    static void Describe(Orrin::Fields<VQFXAA>& fields);

    void SetQuality(bool lowQuality);
    /// Draws `source` into `destination` by the configuration; a plain copy without one or
    /// without its material.
    static void Eveulate(Orrin::RenderTexture* source, Orrin::RenderTexture* destination,
                         const FXAAConfig* config);
    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    Orrin::Shared<Orrin::Shader> FXAAShader;
    LuminanceMode LuminanceSource = LuminanceMode::Calculate;
    float ContrastThreshold = 0.0312f;
    float RelativeThreshold = 0.063f;
    float SubpixelBlending = 1.0f;
    bool LowQuality = false;
    bool GammaBlending = false;
    std::unique_ptr<FXAAConfig> _FXAAConfig;
    Orrin::Ref<Orrin::RenderTexture> renderScreenTexture;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Orrin::Shared<Orrin::Material> _CreateFXAAMaterial();
};

}  // namespace Dorva
