/*
 * Sends two numbers to the broken glass material; the crack texture is named in the constructor
 * and bound to "_MainTex2".
 */
#include "presentation/imageeffects/MP_BrokenGlass.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_BrokenGlass, "MP_BrokenGlass")

MP_BrokenGlass::MP_BrokenGlass() : ScreenEffect({"", false, 0.0f, {{"brokenglass_04", "_MainTex2"}}}) {}

void MP_BrokenGlass::Describe(Orrin::Fields<MP_BrokenGlass>& fields) {
    fields
        .Add("Broken_Big", &MP_BrokenGlass::Broken_Big)
        .Add("LightReflect", &MP_BrokenGlass::LightReflect)
        .Add("ShaderFileName", &MP_BrokenGlass::ShaderFileName)
        .Add("TimeX", &MP_BrokenGlass::TimeX);
}

// The property names say nothing of their content: LightReflect feeds "_Value" and Broken_Big
// feeds "_Value5". Swapping them would still compile, as both are floats.
void MP_BrokenGlass::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetFloat("_Value", LightReflect);
    material.SetFloat("_Value5", Broken_Big);
}

}  // namespace Dorva
