/*
 * Passes the speed, sideways direction and size of the snow to its material, while the flake
 * texture is named once in the constructor.
 */
#include "presentation/imageeffects/MP_Blizzard.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Blizzard, "MP_Blizzard")

MP_Blizzard::MP_Blizzard() : ScreenEffect({"Shader/MP_Blizzard.shader", false, 0.0f, {{"blizzard_02", "_FlakeTex"}}}) {}

void MP_Blizzard::Describe(Orrin::Fields<MP_Blizzard>& fields) {
    fields
        .Add("_Speed", &MP_Blizzard::_Speed)
        .Add("DirectionX", &MP_Blizzard::DirectionX)
        .Add("_Size", &MP_Blizzard::_Size)
        .Add("TimeX", &MP_Blizzard::TimeX);
}

// The source is ignored because no value here depends on the image size. DirectionX gains an
// underscore on its way to the shader.
void MP_Blizzard::SetValues(Orrin::Material& material, Orrin::RenderTexture& /*source*/) {
    material.SetFloat("_Speed", _Speed);
    material.SetFloat("_DirectionX", DirectionX);
    material.SetFloat("_Size", _Size);
}

}  // namespace Dorva
