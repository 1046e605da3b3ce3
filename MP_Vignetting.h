/*
 * Declares the vignette effect, tuned by one public value that SetValues reshapes before sending.
 */
#pragma once
// Darkens the corners of the image.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Vignetting final : public ScreenEffect {
    ORRIN_OBJECT(MP_Vignetting, ScreenEffect)

public:
    MP_Vignetting();
    static void Describe(Orrin::Fields<MP_Vignetting>& fields);

    Orrin::Shared<Orrin::Shader> VignettingShader;
    // Not the strength the shader gets: the default 0.7 arrives there as about 2.33.
    float Intensity = 0.7f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return VignettingShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
