#include "scriptapi/bindings/engine/Lua_Orrin_Ray.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Ray::reg(lua_State* state) {
    using Orrin::Ray;
    Lua::Class<Ray>(state, "Orrin.Ray")
        .Constructor<>()
        .Constructor<Orrin::Vector3, Orrin::Vector3>()
        .Property("origin", &Ray::origin, &Ray::setOrigin)
        .Property("direction", &Ray::direction, &Ray::setDirection)
        .Method("GetPoint", &Ray::GetPoint);
}

}  // namespace Dorva
