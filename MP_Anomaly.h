#pragma once
// Bends the image in ripples rolling out from the middle, tinted as by a strange force.
#include "presentation/imageeffects/ScreenEffect.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Anomaly final : public ScreenEffect {
    ORRIN_OBJECT(MP_Anomaly, ScreenEffect)

public:
    MP_Anomaly();
    static void Describe(Orrin::Fields<MP_Anomaly>& fields);

    Orrin::Shared<Orrin::Shader> AnomalyShader;
    float Intensity = 1.0f;
    float Anomaly_Distortion = 0.25f;
    float Anomaly_Distortion_Size = 12.0f;
    float Anomaly_Intensity = 2.0f;

private:
    Orrin::Shared<Orrin::Shader>& ShaderSlot() override { return AnomalyShader; }
    void SetValues(Orrin::Material& material, Orrin::RenderTexture& source) override;
};

}  // namespace Dorva
