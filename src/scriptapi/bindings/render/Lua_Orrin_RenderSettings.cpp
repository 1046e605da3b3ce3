/*
 * Binds the scene-wide render settings as static properties. The skybox belongs to the settings
 * class, but the ambient light is read and written on the light class.
 */
#include "scriptapi/bindings/render/Lua_Orrin_RenderSettings.h"

#include "host/render/Light.h"
#include "host/render/RenderSettings.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_RenderSettings::reg(lua_State* state) {
    using Orrin::RenderSettings;
    Lua::Class<RenderSettings>(state, "Orrin.RenderSettings")
        .StaticProperty("skybox", &RenderSettings::skybox, &RenderSettings::setSkybox)
        .StaticProperty("ambientLight", &Orrin::Light::ambientLight,
                        &Orrin::Light::setAmbientLight);
}

}  // namespace Dorva
