#include "scriptapi/bindings/engine/Lua_Orrin_Random.h"

#include "base/math/Random.h"
#include "lua/Class.h"

#include <cstdint>

namespace Dorva {

void Lua_Orrin_Random::reg(lua_State* state) {
    using Orrin::Random;
    Lua::Class<Random>(state, "Orrin.Random")
        .StaticProperty(
            "value", +[] { return Random::Default().value(); })
        .StaticProperty(
            "insideUnitCircle", +[] { return Random::Default().insideUnitCircle(); })
        .StaticProperty(
            "insideUnitSphere", +[] { return Random::Default().insideUnitSphere(); })
        .StaticProperty(
            "onUnitSphere", +[] { return Random::Default().onUnitSphere(); })
        .StaticProperty(
            "rotation", +[] { return Random::Default().rotation(); })
        // Whole numbers first: Range(1, 10) draws an integer in [1, 10).
        .Static(
            "Range", +[](int min, int max) { return Random::Default().Range(min, max); })
        .Static(
            "Range", +[](float min, float max) { return Random::Default().Range(min, max); })
        .Static(
            "InitState", +[](std::uint32_t seed) { Random::SeedDefault(seed); })
        .Static(
            "ColorHSV", +[] { return Random::Default().ColorHSV(); })
        .Static(
            "ColorHSV",
            +[](float hueMin, float hueMax) { return Random::Default().ColorHSV(hueMin, hueMax); })
        .Static(
            "ColorHSV",
            +[](float hueMin, float hueMax, float saturationMin, float saturationMax) {
                return Random::Default().ColorHSV(hueMin, hueMax, saturationMin, saturationMax);
            })
        .Static(
            "ColorHSV", +[](float hueMin, float hueMax, float saturationMin, float saturationMax,
                            float valueMin, float valueMax) {
                return Random::Default().ColorHSV(hueMin, hueMax, saturationMin, saturationMax,
                                                  valueMin, valueMax);
            });
}

}  // namespace Dorva
