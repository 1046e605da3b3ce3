/*
 * Sends the fade and brightness of the grey effect to its material, with no texture and no
 * resolution.
 */
#include "presentation/imageeffects/MP_GrayScale.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_GrayScale, "MP_GrayScale")

MP_GrayScale::MP_GrayScale() : ScreenEffect({"Shader/MP_GrayScale.shader", false, 0.0f}) {}

void MP_GrayScale::Describe(Orrin::Fields<MP_GrayScale>& fields) {
    fields
        .Add("_Fade", &MP_GrayScale::_Fade)
        .Add("_Brightness", &MP_GrayScale::_Brightness)
        .Add("TimeX", &MP_GrayScale::TimeX);
}

// Both fields share their names with the shader properties. The names are plain strings, so
// renaming a field does not rename its property.
void MP_GrayScale::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetFloat("_Fade", _Fade);
    material.SetFloat("_Brightness", _Brightness);
}

}  // namespace Dorva
