/*
 * Turns a vignette setting into the strength its shader receives.
 */
#include "presentation/imageeffects/MP_Vignetting.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Vignetting, "MP_Vignetting")

MP_Vignetting::MP_Vignetting() : ScreenEffect({"Shader/MP_Vignetting.shader", false, 0.0f}) {}

void MP_Vignetting::Describe(Orrin::Fields<MP_Vignetting>& fields) {
    fields
        .Add("Intensity", &MP_Vignetting::Intensity)
        .Add("TimeX", &MP_Vignetting::TimeX);
}

void MP_Vignetting::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    // The strength grows without bound as `Intensity` nears 1.
    material.SetFloat("_Intensity", 1.0f / (1.0f - Intensity) - 1.0f);
}

}  // namespace Dorva
