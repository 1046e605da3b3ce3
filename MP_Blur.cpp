/*
 * Sends the blur radius and a resolution to the blur material.
 */
#include "presentation/imageeffects/MP_Blur.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Blur, "MP_Blur")

MP_Blur::MP_Blur() : ScreenEffect({"Shader/MP_GaussianBlur.shader", false, 0.0f}) {}

void MP_Blur::Describe(Orrin::Fields<MP_Blur>& fields) {
    fields
        .Add("blurRadius", &MP_Blur::blurRadius)
        .Add("TimeX", &MP_Blur::TimeX);
}

// The resolution comes from ScreenResolution() and not from the source, so a source of another
// size leaves both values unchanged and the radius stays tied to the screen.
void MP_Blur::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetVector("_ScreenResolution", ScreenResolution());
    material.SetFloat("_BlurRadius", blurRadius);
}

}  // namespace Dorva
