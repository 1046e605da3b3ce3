#pragma once
// Fills the low parts of the scene with fog: thicker below `fogHeight` and further away,
// from the depth of the render screen and the camera's placement. Its material is kept while
// it lives.
#include "base/math/Color.h"
#include "presentation/imageeffects/ScreenEffect.h"

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_VerticalFog final : public ScreenEffect {
    ORRIN_OBJECT(MP_VerticalFog, ScreenEffect)

public:
    MP_VerticalFog();
    static void Describe(Orrin::Fields<MP_VerticalFog>& fields);

    Orrin::Shared<Orrin::Shader> VerticalFogShader;
    Orrin::Color fogColor{1, 1, 1, 1};
    float fogPower = 2.2f;
    float fogHeight = 85.0f;
    float fogDensity = 2.0f;

protected:
    void OnDisable() override {}

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return VerticalFogShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
