#pragma once
// Stains the edges of the image with blood around a clear hole in the middle.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Blood final : public ScreenEffect {
    ORRIN_OBJECT(MP_Blood, ScreenEffect)

public:
    MP_Blood();
    static void Describe(Orrin::Fields<MP_Blood>& fields);

    Orrin::Shared<Orrin::Shader> BloodShader;
    float HoleSize = 0.637f;
    float HoleSmooth = 0.3f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return BloodShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
