/*
 * Declares a snow effect whose public fields hold the tuning and whose private overrides serve the
 * base class.
 */
#pragma once
// Drives snow across the image in three layers of flakes.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Blizzard final : public ScreenEffect {
    ORRIN_OBJECT(MP_Blizzard, ScreenEffect)

public:
    MP_Blizzard();
    static void Describe(Orrin::Fields<MP_Blizzard>& fields);

    Orrin::Shared<Orrin::Shader> BlizzardShader;
    float _Speed = 1.5f;
    float DirectionX = 0.12f;
    float _Size = 1.0f;

private:
    // Returned by reference, so the base class works on this object's own field and not on a copy.
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return BlizzardShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
