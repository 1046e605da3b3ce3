/*
 * Sends the flash strength and the flash switch to the lightning material, and names its texture
 * in the constructor.
 */
#include "presentation/imageeffects/MP_Lightning.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Lightning, "MP_Lightning")

MP_Lightning::MP_Lightning() : ScreenEffect({"Shader/MP_lightning.shader", false, 100.0f, {{"raindrop_02", "Texture2"}}}) {}

void MP_Lightning::Describe(Orrin::Fields<MP_Lightning>& fields) {
    fields
        .Add("Intensity", &MP_Lightning::Intensity)
        .Add("StormFlashOnOff", &MP_Lightning::StormFlashOnOff)
        .Add("TimeX", &MP_Lightning::TimeX);
}

// StormFlashOnOff is a float and not a bool, so values between 0 and 1 can be sent too. The storm
// effect uses the same two property names.
void MP_Lightning::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetFloat("_Value2", Intensity);
    material.SetFloat("_Value7", StormFlashOnOff);
}

}  // namespace Dorva
