#pragma once
// Freezes the image from its edges inwards; more frost reaches further in.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Frost final : public ScreenEffect {
    ORRIN_OBJECT(MP_Frost, ScreenEffect)

public:
    MP_Frost();
    static void Describe(Orrin::Fields<MP_Frost>& fields);

    Orrin::Shared<Orrin::Shader> MPFrostShader;
    float FrostAmount = 0.7f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return MPFrostShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
