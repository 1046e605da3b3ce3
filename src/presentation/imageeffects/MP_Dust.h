#pragma once
// Blows clouds of dust across the image; their thickness follows `denseCurve` over game time,
// back and forth every 6.25 seconds.
#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "presentation/imageeffects/ScreenEffect.h"

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Dust final : public ScreenEffect {
    ORRIN_OBJECT(MP_Dust, ScreenEffect)

public:
    MP_Dust();
    static void Describe(Orrin::Fields<MP_Dust>& fields);

    Orrin::Shared<Orrin::Shader> DustShader;
    Orrin::Color Color{0.67f, 0.52f, 0.27f, 1.0f};
    float Size = 0.2f;
    float HorizontalSpeed = 0.22f;
    float VerticalSpeed = 0.025f;
    float Density = 2.0f;
    Orrin::AnimationCurve denseCurve = Orrin::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float dustOpacity = 0.0f;
    float lowDensity = 0.2f;
    /// Scripts call it `Noise`: the noise texture in use.
    Orrin::Shared<Orrin::Texture2D> Noise;

protected:
    void Start() override;
    void OnEnable() override;

private:
    const Orrin::Shared<Orrin::Texture2D>& TextureFor(std::size_t) const override { return Noise; }
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return DustShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
