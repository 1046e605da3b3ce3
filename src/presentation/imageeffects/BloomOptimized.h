#pragma once
// The bloom of the main camera: the bright parts of the image, taken at an eighth of its size
// and blurred, are added back with `intensity` and `moreBloom`. It starts switched off; its
// start runs at its first enabling.
#include "base/Handle.h"
#include "presentation/imageeffects/PostEffect.h"

#include <cstdint>

namespace Orrin {
class Material;
class RenderTexture;
class Shader;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class BloomOptimized final : public PostEffect {
    ORRIN_OBJECT(BloomOptimized, PostEffect)

public:
    /// `Standard` blurs with close taps; `Sgx` with taps twice as far apart, for a wider glow.
    enum class BlurType { Standard = 0, Sgx = 1 };

    static void Describe(Orrin::Fields<BloomOptimized>& fields);

    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1.0f;
    std::int32_t blurIterations = 1;
    float moreBloom = 1.0f;
    BlurType blurType = BlurType::Standard;
    Orrin::Shared<Orrin::Shader> fastBloomShader;
    Orrin::Shared<Orrin::Material> fastBloomMaterial;
    Orrin::Ref<Orrin::RenderTexture> renderScreenTexture;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Dorva
