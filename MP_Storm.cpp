/*
 * Drives rain and lightning from a single material. SetValues sends the property names of the rain
 * effect followed by those of the lightning effect, so one shader receives both sets in one pass
 * over the fields.
 */
#include "presentation/imageeffects/MP_Storm.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Storm, "MP_Storm")

MP_Storm::MP_Storm() : ScreenEffect({"Shader/MP_Storm.shader", false, 100.0f, {{"raindrop_02", "_RainDropTex"}}}) {}

void MP_Storm::Describe(Orrin::Fields<MP_Storm>& fields) {
    fields
        .Add("RainIntensity", &MP_Storm::RainIntensity)
        .Add("DirectionX", &MP_Storm::DirectionX)
        .Add("Size", &MP_Storm::Size)
        .Add("Speed", &MP_Storm::Speed)
        .Add("Distortion", &MP_Storm::Distortion)
        .Add("LightningIntensity", &MP_Storm::LightningIntensity)
        .Add("StormFlashOnOff", &MP_Storm::StormFlashOnOff)
        .Add("TimeX", &MP_Storm::TimeX);
}

// Rain and lightning each need a strength, so the fields are told apart as RainIntensity and
// LightningIntensity, and go to "_Intensity" and "_Value2". The two classes they mirror both call
// the field Intensity.
void MP_Storm::SetValues(Orrin::Material& material, Orrin::RenderTexture& source) {
    material.SetFloat("_Intensity", RainIntensity);
    material.SetFloat("_DirectionX", DirectionX);
    material.SetFloat("_Speed", Speed);
    material.SetFloat("_Size", Size);
    material.SetFloat("_Distortion", Distortion);
    material.SetVector("_ScreenResolution", SourceResolution(source));
    material.SetFloat("_Value2", LightningIntensity);
    material.SetFloat("_Value7", StormFlashOnOff);
}

}  // namespace Dorva
