#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRegistry.h"

#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "lua/Class.h"

#include <vector>

namespace Dorva {

namespace {

// Scripts see the canvases' lists of graphics under the toolkit's registry name.
struct GraphicRegistry {};

}  // namespace

// The graphics a canvas holds for hit tests, in no order; a new array on every call.
void Lua_Orrin_UI_GraphicRegistry::reg(lua_State* state) {
    Lua::Class<GraphicRegistry>(state, "Orrin.UI.GraphicRegistry")
        .Static(
            "GetGraphicsForCanvas", +[](Orrin::Canvas* canvas) {
                if (canvas == nullptr) {
                    return std::vector<Orrin::Graphic*>{};
                }
                return canvas->graphics();
            });
}

}  // namespace Dorva
