#include "scriptapi/bindings/engine/Lua_Orrin_Plane.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Plane::reg(lua_State* state) {
    using Orrin::Plane;
    using Orrin::Ray;
    using Orrin::Vector3;
    Lua::Class<Plane>(state, "Orrin.Plane")
        .Constructor<>()
        .Constructor<Vector3, float>()
        .Constructor<Vector3, Vector3>()
        .Constructor<Vector3, Vector3, Vector3>()
        .Property("normal", &Plane::normal)
        .Property("distance", &Plane::distance)
        .Property("flipped", &Plane::flipped)
        .Method("GetDistanceToPoint", &Plane::GetDistanceToPoint)
        .Method("GetSide", &Plane::GetSide)
        .Method("SameSide", &Plane::SameSide)
        .Method("ClosestPointOnPlane", &Plane::ClosestPointOnPlane)
        .Method(
            "Raycast",
            +[](Plane& p, Ray ray, Lua::Out<float>& enter) { return p.Raycast(ray, enter.value); });
}

}  // namespace Dorva
