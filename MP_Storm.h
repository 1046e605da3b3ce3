#pragma once
// Rain with lightning: the rain of the rain effect under flashes of the sky.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Storm final : public ScreenEffect {
    ORRIN_OBJECT(MP_Storm, ScreenEffect)

public:
    MP_Storm();
    static void Describe(Orrin::Fields<MP_Storm>& fields);

    Orrin::Shared<Orrin::Shader> MPStormShader;
    float RainIntensity = 0.36f;
    float DirectionX = 0.12f;
    float Size = 1.5f;
    float Speed = 0.275f;
    float Distortion = 0.03f;
    float LightningIntensity = 0.5f;
    float StormFlashOnOff = 1.0f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return MPStormShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
