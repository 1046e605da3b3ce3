/*
 * Publishes `GrassSkill` to Lua as a class based on `Orrin::Behaviour`. Scripts reach the
 * component's own data through member pointers, while `UpdateDefaultByIndex` is registered as a
 * static and so is called without an object.
 */
#include "scriptapi/bindings/presentation/Lua_GrassSkill.h"

#include "lua/Class.h"
#include "presentation/imageeffects/GrassSkill.h"

namespace Dorva {

void Lua_GrassSkill::reg(lua_State* state) {
    using G = GrassSkill;
    Lua::Class<G, Orrin::Behaviour>(state, "GrassSkill")
        .Field("Index", &G::Index)
        .Field("delayTime", &G::delayTime)
        .Field("liftTime", &G::liftTime)
        .Field("fadeTime", &G::fadeTime)
        .Field("Range", &G::Range)
        .Field("Intensity", &G::Intensity)
        .Field("Color", &G::Color)
        .Field("PointLightRadius", &G::PointLightRadius)
        .Field("PointLightBrightness", &G::PointLightBrightness)
        .Method("UpdateShader", &G::UpdateShader)
        .Static("UpdateDefaultByIndex", &G::UpdateDefaultByIndex);
}

}  // namespace Dorva
