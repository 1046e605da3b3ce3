#pragma once
// A skill light: a point light published through global shader values in one of the slots 1
// to 3, with a timed envelope (delay, fade-in, hold, fade-out). The scheduler gives it its
// slot every tick; enabling it restarts it.
#include "base/math/Color.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class GrassSkill final : public Orrin::Behaviour {
    ORRIN_OBJECT(GrassSkill, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<GrassSkill>& fields);

    /// One tick: advances the clock by the frame time and writes the slot `Index`. Throws
    /// `IndexRange` for a slot outside 0 to 3 once the light is due.
    void UpdateShader();
    /// Writes the neutral values into a slot; nothing outside 0 to 3.
    static void UpdateDefaultByIndex(std::int32_t index);

    std::int32_t Index = 0;
    float delayTime = 1.0f;
    float liftTime = 5.0f;
    float fadeTime = 0.5f;
    float Range = 1.0f;
    float Intensity = 1.0f;
    float curTime = 0.0f;
    Orrin::Color Color{0, 0, 0, 0};
    float PointLightRadius = 1.0f;
    float PointLightBrightness = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Dorva
