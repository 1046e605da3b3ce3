/*
 * Feeds the tuning values of a ripple distortion to its material. The constructor tells the base
 * effect which shader to use, Describe registers the fields by name, and SetValues copies the
 * current values into shader properties.
 */
#include "presentation/imageeffects/MP_Anomaly.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Camera.h"
#include "host/object/SceneObject.h"
#include "presentation/imageeffects/Resolution.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Anomaly, "MP_Anomaly")

MP_Anomaly::MP_Anomaly() : ScreenEffect({"Shader/MP_Anomaly.shader", false, 100.0f}) {}

// TimeX is inherited from ScreenEffect; it is registered here but not sent by SetValues.
void MP_Anomaly::Describe(Orrin::Fields<MP_Anomaly>& fields) {
    fields
        .Add("Intensity", &MP_Anomaly::Intensity)
        .Add("Anomaly_Distortion", &MP_Anomaly::Anomaly_Distortion)
        .Add("Anomaly_Distortion_Size", &MP_Anomaly::Anomaly_Distortion_Size)
        .Add("Anomaly_Intensity", &MP_Anomaly::Anomaly_Intensity)
        .Add("TimeX", &MP_Anomaly::TimeX);
}

// Three of the property names carry no leading underscore, and Intensity goes to "_Value2", so a
// property name can't be derived from its field.
void MP_Anomaly::SetValues(Orrin::Material& material, Orrin::RenderTexture& source) {
    material.SetFloat("_Value2", Intensity);
    material.SetFloat("Anomaly_Distortion", Anomaly_Distortion);
    material.SetFloat("Anomaly_Distortion_Size", Anomaly_Distortion_Size);
    material.SetFloat("Anomaly_Intensity", Anomaly_Intensity);
    material.SetVector("_ScreenResolution", SourceResolution(source));
    // The effect needs no depth from its camera.
    if (auto* camera = sceneObject().GetComponent<Orrin::Camera>()) {
        // Runs on each call, so a depth mode set elsewhere on this camera is replaced; an object
        // without a camera skips it.
        camera->setDepthTextureMode(Orrin::DepthTextureMode::None);
    }
}

}  // namespace Dorva
