#pragma once
// Shows the image through a cracked pane: shards tilt it and the cracks catch light.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_BrokenGlass final : public ScreenEffect {
    ORRIN_OBJECT(MP_BrokenGlass, ScreenEffect)

public:
    MP_BrokenGlass();
    static void Describe(Orrin::Fields<MP_BrokenGlass>& fields);

    Orrin::Shared<Orrin::Shader> BrokenGlassShader;
    float Broken_Big = 92.9f;
    float LightReflect = 0.002f;
    std::string ShaderFileName = "MP_BrokenGlass.shader";

protected:
    void Start() override;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return BrokenGlassShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
