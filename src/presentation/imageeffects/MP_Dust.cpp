/*
 * Feeds the dust shader its settings on each draw, with an opacity read from a curve over game
 * time. The base class takes the shader and the noise texture through the overrides in the header.
 */
#include "presentation/imageeffects/MP_Dust.h"

#include "host/object/Fields.h"
#include "host/object/World.h"
#include "host/render/Material.h"
#include "host/render/Texture2D.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Dust, "MP_Dust")

MP_Dust::MP_Dust()
    : ScreenEffect({"Shader/MP_Dust.shader", false, 0.0f, {{"dust_01", "_NoiseTex"}}}) {
    TimeX = 0.0f;
}

void MP_Dust::Describe(Orrin::Fields<MP_Dust>& fields) {
    fields.Add("Color", &MP_Dust::Color)
        .Add("Size", &MP_Dust::Size)
        .Add("HorizontalSpeed", &MP_Dust::HorizontalSpeed)
        .Add("VerticalSpeed", &MP_Dust::VerticalSpeed)
        .Add("Density", &MP_Dust::Density)
        .Add("denseCurve", &MP_Dust::denseCurve)
        .Add("lowDensity", &MP_Dust::lowDensity);
}

// The base start comes first; entry 0 is the "dust_01" texture listed in the constructor. `Noise`
// is what the base is given from then on.
void MP_Dust::Start() {
    ScreenEffect::Start();
    Noise = TextureAt(0);
}

void MP_Dust::OnEnable() {
    denseCurve.setPreWrapMode(Orrin::WrapMode::PingPong);
    denseCurve.setPostWrapMode(Orrin::WrapMode::PingPong);
}

void MP_Dust::SetValues(Orrin::Material& material, Orrin::RenderTexture&) {
    float gameTime = static_cast<float>(Orrin::World::Current().times().time);
    // With the default curve, 3.125 s reads it at 0.5; 9.375 s gives 1.5, which the ping-pong mode
    // folds back to 0.5.
    dustOpacity = denseCurve.Evaluate(gameTime / 6.25f);
    material.SetFloat("_DustOpacity", dustOpacity);
    material.SetFloat("_TimeX", TimeX);
    material.SetColor("_Color", Color);
    material.SetFloat("_Size", Size);
    material.SetFloat("_Speed", HorizontalSpeed);
    material.SetFloat("_VSpeed", VerticalSpeed);
    material.SetFloat("_Density", Density);
    material.SetFloat("_LowDensity", lowDensity);
}

}  // namespace Dorva
