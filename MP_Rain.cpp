/*
 * Sends the look of the rain, five numbers and the source resolution, to its material; the
 * raindrop texture is named in the constructor.
 */
#include "presentation/imageeffects/MP_Rain.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Rain, "MP_Rain")

MP_Rain::MP_Rain() : ScreenEffect({"Shader/MP_Rain.shader", false, 100.0f, {{"raindrop_02", "_RainDropTex"}}}) {}

void MP_Rain::Describe(Orrin::Fields<MP_Rain>& fields) {
    fields
        .Add("Intensity", &MP_Rain::Intensity)
        .Add("DirectionX", &MP_Rain::DirectionX)
        .Add("Size", &MP_Rain::Size)
        .Add("Speed", &MP_Rain::Speed)
        .Add("Distortion", &MP_Rain::Distortion)
        .Add("TimeX", &MP_Rain::TimeX);
}

// These six property names are also set by the storm effect, with equal defaults in both classes,
// so a change to the look of rain here does not carry over there.
void MP_Rain::SetValues(Orrin::Material& material, Orrin::RenderTexture& source) {
    material.SetFloat("_Intensity", Intensity);
    material.SetFloat("_DirectionX", DirectionX);
    material.SetFloat("_Speed", Speed);
    material.SetFloat("_Size", Size);
    material.SetFloat("_Distortion", Distortion);
    material.SetVector("_ScreenResolution", SourceResolution(source));
}

}  // namespace Dorva
