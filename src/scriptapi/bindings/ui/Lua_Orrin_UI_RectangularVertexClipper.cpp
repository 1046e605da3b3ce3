#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectangularVertexClipper.h"

#include "base/Error.h"
#include "host/object/RectTransform.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectangularVertexClipper.h"
#include "lua/Class.h"

namespace Dorva {

// Scripts ask where a rectangle lies in a canvas, as the rectangle masks do.
void Lua_Orrin_UI_RectangularVertexClipper::reg(lua_State* state) {
    using Orrin::RectangularVertexClipper;
    Lua::Class<RectangularVertexClipper>(state, "Orrin.UI.RectangularVertexClipper")
        .Static(
            "GetCanvasRect", +[](Orrin::RectTransform* rect, Orrin::Canvas* canvas) {
                if (rect == nullptr) {
                    Orrin::ThrowArgumentNull("t");
                }
                if (canvas == nullptr) {
                    Orrin::ThrowArgumentNull("c");
                }
                return RectangularVertexClipper::GetCanvasRect(*rect, *canvas);
            });
}

}  // namespace Dorva
