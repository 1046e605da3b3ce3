#pragma once
// Makes bright parts of the image glow: they are taken at a reduced size, blurred twice (the
// second time twice as wide) and added back.
#include "presentation/imageeffects/ScreenEffect.h"

#include <cstdint>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Glow final : public ScreenEffect {
    ORRIN_OBJECT(MP_Glow, ScreenEffect)

public:
    MP_Glow();
    static void Describe(Orrin::Fields<MP_Glow>& fields);

    Orrin::Shared<Orrin::Shader> GlowShader;
    float Amount = 4.0f;
    /// The glow is worked out at 1 / `DownSizeScale` of the size; 0 or less is refused with an
    /// error and the image passes through.
    std::int32_t DownSizeScale = 4;
    float Threshold = 0.5f;
    float Intensity = 0.75f;
    float Precision = 0.56f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return GlowShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
    void Draw(Orrin::RenderTexture& source, Orrin::RenderTexture* destination,
              Orrin::Material& material) override;
};

}  // namespace Dorva
