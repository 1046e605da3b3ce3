/*
 * Declares the grey effect, with its two tuning values public and the hooks for the base class
 * private.
 */
#pragma once
// Fades the image towards grey and scales its brightness.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_GrayScale final : public ScreenEffect {
    ORRIN_OBJECT(MP_GrayScale, ScreenEffect)

public:
    MP_GrayScale();
    static void Describe(Orrin::Fields<MP_GrayScale>& fields);

    Orrin::Shared<Orrin::Shader> GrayScaleShader;
    float _Fade = 1.0f;
    float _Brightness = 1.0f;

private:
    // The override is private but still reached through the base class, since access is checked on
    // the static type.
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return GrayScaleShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
