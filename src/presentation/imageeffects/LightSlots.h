#pragma once
// The names of the four point-light slots that grass and character shaders read: a base name
// and the slot digit, turned into property ids once.
#include <array>

namespace Dorva::LightSlots {

struct Ids {
    int skillRange;
    int skillPos;
    int skillIntensity;
    int pointLightRadius;
    int reciprocalPointLightRadius;
    int pointLightBrightness;
    int weaponPosWorld;
    int pointLightColor;
};

/// Ids of slot 0 to 3; throws `IndexRange` outside.
const Ids& Slot(int slot);

/// Where an unused light is put, out of reach of anything lit.
constexpr float kFar = 2147483648.0f;

}  // namespace Dorva::LightSlots
