#pragma once
// Redraws the image as a pencil drawing: outlined edges and hatched shadows on paper.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_DrawingPencil final : public ScreenEffect {
    ORRIN_OBJECT(MP_DrawingPencil, ScreenEffect)

public:
    MP_DrawingPencil();
    static void Describe(Orrin::Fields<MP_DrawingPencil>& fields);

    Orrin::Shared<Orrin::Shader> DrawingPencilShader;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return DrawingPencilShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
