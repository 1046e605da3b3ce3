#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectOffset.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// Made from left, right, top and bottom, in that order.
void Lua_Orrin_UI_RectOffset::reg(lua_State* state) {
    using Orrin::RectOffset;
    Lua::Class<RectOffset>(state, "Orrin.UI.RectOffset")
        .Constructor<>()
        .Constructor<int, int, int, int>()
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom)
        .Property("horizontal", &RectOffset::horizontal)
        .Property("vertical", &RectOffset::vertical);
}

}  // namespace Dorva
