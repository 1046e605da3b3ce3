/*
 * Sends the size and softness of the clear hole to the blood material, together with the source
 * resolution. The constructor pairs two textures, a stain and a gradient, with their shader
 * properties.
 */
#include "presentation/imageeffects/MP_Blood.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Blood, "MP_Blood")

MP_Blood::MP_Blood() : ScreenEffect({"Hidden/MP_Blood", true, 200.0f, {{"blood_stain_02", "_BloodTex"}, {"blood_gradient_01", "_BloodGrad"}}}) {}

void MP_Blood::Describe(Orrin::Fields<MP_Blood>& fields) {
    fields
        .Add("HoleSize", &MP_Blood::HoleSize)
        .Add("HoleSmooth", &MP_Blood::HoleSmooth)
        .Add("TimeX", &MP_Blood::TimeX);
}

// The resolution is taken from the source on each call, so it follows a change of image size.
void MP_Blood::SetValues(Orrin::Material& material, Orrin::RenderTexture& source) {
    material.SetFloat("_HoleSize", HoleSize);
    material.SetFloat("_HoleSmooth", HoleSmooth);
    material.SetVector("_ScreenResolution", SourceResolution(source));
}

}  // namespace Dorva
