/*
 * Sets up the pencil effect by naming its shader and paper texture; it has no tuning values of its
 * own.
 */
#include "presentation/imageeffects/MP_DrawingPencil.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_DrawingPencil, "MP_DrawingPencil")

MP_DrawingPencil::MP_DrawingPencil() : ScreenEffect({"Shader/MP_DrawingPencil.shader", false, 0.0f, {{"drawing_pencil_01", "_PencilTex"}}}) {}

void MP_DrawingPencil::Describe(Orrin::Fields<MP_DrawingPencil>& fields) {
    fields
        .Add("TimeX", &MP_DrawingPencil::TimeX);
}

// Sends nothing to the material. The cast marks the parameter as deliberately unused and keeps the
// compiler quiet.
void MP_DrawingPencil::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    (void)material;
}

}  // namespace Dorva
