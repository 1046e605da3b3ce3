/*
 * Builds the property ids of all four slots together and hands out one slot's set by number, after
 * a range check.
 */
#include "presentation/imageeffects/LightSlots.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/render/Shader.h"

#include <string>

namespace Dorva::LightSlots {

namespace {

Ids Make(int slot) {
    std::string digit = std::to_string(slot);
    auto id = [&](const char* base) { return Orrin::Shader::PropertyToID(base + digit); };
    // Filled by position, so the order must match the fields of `Ids`. Slot 2 gives
    // "_SkillRange2", "_SkillPos2" and so on.
    return {id("_SkillRange"),
            id("_SkillPos"),
            id("_SkillIntensity"),
            id("_PointLightRadius"),
            id("_ReciprocalPointLightRadius"),
            id("_PointLightBrightness"),
            id("_WeaponPosWorld"),
            id("_PointLightColor")};
}

// Property ids belong to the running host.
struct SlotIds {
    std::array<Ids, 4> ids{Make(0), Make(1), Make(2), Make(3)};
};

}  // namespace

// The check guards the array access, which has none of its own.
const Ids& Slot(int slot) {
    if (slot < 0 || slot > 3) {
        Orrin::Throw(Orrin::ErrorKind::IndexRange, "light slot " + std::to_string(slot));
    }
    return Orrin::Services::Get<SlotIds>().ids[static_cast<std::size_t>(slot)];
}

}  // namespace Dorva::LightSlots
