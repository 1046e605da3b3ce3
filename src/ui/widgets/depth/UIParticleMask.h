#pragma once
// A UI mask that also clips the particle effects and trails below it. When it starts it draws
// with "Shader/UIMask/UI-Mask", which marks the mask's shape in the stencil for the rest of the
// camera's drawing, and switches the shared material of every particle and trail renderer below
// it (inactive ones too) to the clipping twin of its shader, found under `PATH` in the built-in
// resources; the switch reaches every object sharing that material. A shader without a twin is
// kept, with a warning.
#include "host/ui/Mask.h"

namespace Orrin {
class Renderer;
}

class UIParticleMask final : public Orrin::Mask {
    ORRIN_OBJECT(UIParticleMask, Orrin::Mask)
public:
    static constexpr const char* PATH = "Shader/UIMask/";

protected:
    void Start() override;

private:
    void ClipRenderer(Orrin::Renderer& renderer);
};
