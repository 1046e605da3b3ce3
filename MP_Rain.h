#pragma once
// Runs rain down the image: streaks that brighten and bend what lies behind them.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Rain final : public ScreenEffect {
    ORRIN_OBJECT(MP_Rain, ScreenEffect)

public:
    MP_Rain();
    static void Describe(Orrin::Fields<MP_Rain>& fields);

    Orrin::Shared<Orrin::Shader> MPRainShader;
    float Intensity = 0.36f;
    float DirectionX = 0.12f;
    float Size = 1.5f;
    float Speed = 0.275f;
    float Distortion = 0.03f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return MPRainShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
