#pragma once
// Lights the sky with flashes of lightning from time to time.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Lightning final : public ScreenEffect {
    ORRIN_OBJECT(MP_Lightning, ScreenEffect)

public:
    MP_Lightning();
    static void Describe(Orrin::Fields<MP_Lightning>& fields);

    Orrin::Shared<Orrin::Shader> LightningShader;
    float Intensity = 0.5f;
    float StormFlashOnOff = 1.0f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return LightningShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
