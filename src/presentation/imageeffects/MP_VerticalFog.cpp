/*
 * Hands the fog settings and the camera's placement to the material on each draw; loading and
 * drawing are left to the base class.
 */
#include "presentation/imageeffects/MP_VerticalFog.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_VerticalFog, "MP_VerticalFog")

MP_VerticalFog::MP_VerticalFog() : ScreenEffect({"Shader/MP_VerticalFog.shader", false, 0.0f}) {}

void MP_VerticalFog::Describe(Orrin::Fields<MP_VerticalFog>& fields) {
    fields.Add("fogColor", &MP_VerticalFog::fogColor)
        .Add("fogPower", &MP_VerticalFog::fogPower)
        .Add("fogHeight", &MP_VerticalFog::fogHeight)
        .Add("fogDensity", &MP_VerticalFog::fogDensity);
}

void MP_VerticalFog::SetValues(Orrin::Material& material, Orrin::RenderTexture&) {
    // Read on every draw so that the fog follows a moving camera. With no camera on the same
    // object the matrix is left as it was, and the other values are still set.
    if (auto* camera = sceneObject().GetComponent<Orrin::Camera>()) {
        material.SetMatrix("_InverseView", camera->cameraToWorldMatrix());
    }
    material.SetColor("_FogColor", fogColor);
    material.SetFloat("_FogHeight", fogHeight);
    material.SetFloat("_FogDensity", fogDensity);
    material.SetFloat("_FogPower", fogPower);
}

}  // namespace Dorva
