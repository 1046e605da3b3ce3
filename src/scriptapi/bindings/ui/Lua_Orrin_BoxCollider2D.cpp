#include "scriptapi/bindings/ui/Lua_Orrin_BoxCollider2D.h"

#include "host/physics/BoxCollider2D.h"
#include "lua/Class.h"

namespace Dorva {

// The flat shape's base has no binding of its own: its members sit on the box.
void Lua_Orrin_BoxCollider2D::reg(lua_State* state) {
    using Orrin::BoxCollider2D;
    using Orrin::Vector2;
    Lua::Class<BoxCollider2D, Orrin::Behaviour>(state, "Orrin.BoxCollider2D")
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::setSize)
        .Property(
            "offset", +[](BoxCollider2D& c) { return c.offset(); },
            +[](BoxCollider2D& c, Vector2 v) { c.setOffset(v); })
        .Property(
            "isTrigger", +[](BoxCollider2D& c) { return c.isTrigger(); },
            +[](BoxCollider2D& c, bool v) { c.setIsTrigger(v); })
        .Method(
            "OverlapPoint", +[](BoxCollider2D& c, Vector2 point) { return c.OverlapPoint(point); });
}

}  // namespace Dorva
