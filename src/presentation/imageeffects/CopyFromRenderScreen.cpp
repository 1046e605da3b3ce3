/*
 * Ignores the camera's own source and copies the render screen's texture to the output; without a
 * live texture the destination is left untouched.
 */
#include "presentation/imageeffects/CopyFromRenderScreen.h"

#include "host/object/Fields.h"
#include "host/render/RenderTexture.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(CopyFromRenderScreen, "CopyFromRenderScreen")

void CopyFromRenderScreen::OnRenderImage(Orrin::RenderTexture*, Orrin::RenderTexture* destination) {
    if (Orrin::RenderTexture* texture = renderScreenTexture.TryGet()) {
        Copy(texture, destination);
    }
}

}  // namespace Dorva
