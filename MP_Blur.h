/*
 * Declares a blur effect with one tuning value of its own, the radius, which starts at 3.
 */
#pragma once
// Blurs the whole image by a radius in screen pixels.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Blur final : public ScreenEffect {
    ORRIN_OBJECT(MP_Blur, ScreenEffect)

public:
    MP_Blur();
    static void Describe(Orrin::Fields<MP_Blur>& fields);

    Orrin::Shared<Orrin::Shader> BlurShader;
    float blurRadius = 3.0f;

protected:
    void Start() override;

private:
    // Hands the base class the slot itself, so a shader it stores there shows up in BlurShader.
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return BlurShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
