/*
 * Registers the host light with Lua as an `Orrin::Behaviour` subclass. Each property pairs a
 * getter with a setter, so script writes go through the light's own functions; the script name
 * `type` maps to `lightType`.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Light.h"

#include "host/render/Light.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Light::reg(lua_State* state) {
    using Orrin::Light;
    Lua::Class<Light, Orrin::Behaviour>(state, "Orrin.Light")
        .Property("type", &Light::lightType, &Light::setLightType)
        .Property("color", &Light::color, &Light::setColor)
        .Property("intensity", &Light::intensity, &Light::setIntensity)
        .Property("range", &Light::range, &Light::setRange)
        .Property("spotAngle", &Light::spotAngle, &Light::setSpotAngle)
        .Property("shadows", &Light::shadows, &Light::setShadows)
        .Property("cullingMask", &Light::cullingMask, &Light::setCullingMask);
}

}  // namespace Dorva
