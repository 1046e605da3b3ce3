#pragma once
// The copy pass: while the camera draws into the render screen and no other effect reads its
// colour texture, this puts that texture on the camera's output, scaled to its size.
#include "base/Handle.h"
#include "presentation/imageeffects/PostEffect.h"

namespace Orrin {
class RenderTexture;
}

namespace Dorva {

class CopyFromRenderScreen final : public PostEffect {
    ORRIN_OBJECT(CopyFromRenderScreen, PostEffect)

public:
    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    Orrin::Ref<Orrin::RenderTexture> renderScreenTexture;
};

}  // namespace Dorva
