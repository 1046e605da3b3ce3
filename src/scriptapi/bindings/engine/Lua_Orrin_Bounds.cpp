#include "scriptapi/bindings/engine/Lua_Orrin_Bounds.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Bounds::reg(lua_State* state) {
    using Orrin::Bounds;
    using Orrin::Ray;
    using Orrin::Vector3;
    Lua::Class<Bounds>(state, "Orrin.Bounds")
        .Constructor<>()
        .Constructor(
            +[](Vector3 center, Vector3 size) { return Bounds::FromCenterSize(center, size); })
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .Property("size", &Bounds::size, &Bounds::setSize)
        .Property("min", &Bounds::min)
        .Property("max", &Bounds::max)
        .Method("SetMinMax", &Bounds::SetMinMax)
        .Method(
            "Encapsulate", +[](Bounds& b, Vector3 point) { b.Encapsulate(point); })
        .Method(
            "Encapsulate", +[](Bounds& b, Bounds other) { b.Encapsulate(other); })
        .Method(
            "Expand", +[](Bounds& b, float amount) { b.Expand(amount); })
        .Method(
            "Expand", +[](Bounds& b, Vector3 amount) { b.Expand(amount); })
        .Method("Contains", &Bounds::Contains)
        .Method("Intersects", &Bounds::Intersects)
        .Method(
            "IntersectRay",
            +[](Bounds& b, Ray ray, Lua::Out<float>& distance) {
                return b.IntersectRay(ray, distance.value);
            })
        .Method("ClosestPoint", &Bounds::ClosestPoint)
        .Method("SqrDistance", &Bounds::SqrDistance);
}

}  // namespace Dorva
