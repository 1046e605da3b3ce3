/*
 * Passes the amount of frost to its material; the frost texture is named in the constructor.
 */
#include "presentation/imageeffects/MP_Frost.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Frost, "MP_Frost")

MP_Frost::MP_Frost() : ScreenEffect({"Shader/MP_Frost.shader", false, 0.0f, {{"frost_04_d", "_FrostTex"}}}) {}

void MP_Frost::Describe(Orrin::Fields<MP_Frost>& fields) {
    fields
        .Add("FrostAmount", &MP_Frost::FrostAmount)
        .Add("TimeX", &MP_Frost::TimeX);
}

// The amount is sent as it stands, without clamping, so a value outside the usual range reaches
// the shader unchanged.
void MP_Frost::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetFloat("_FrostAmount", FrostAmount);
}

}  // namespace Dorva
