#include "scriptapi/bindings/ui/Lua_Orrin_UI_Clipping.h"

#include "host/ui/Clipping.h"
#include "host/ui/RectMask2D.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <vector>

namespace Dorva {

void Lua_Orrin_UI_Clipping::reg(lua_State* state) {
    using Orrin::Clipping;
    using Orrin::Rect;
    using Orrin::RectMask2D;
    Lua::Class<Clipping>(state, "Orrin.UI.Clipping")
        .Static("RectIntersect", &Clipping::RectIntersect)
        .Static(
            "FindCullAndClipWorldRect",
            +[](std::vector<RectMask2D*> masks, Lua::Out<bool>& validRect) {
                return Clipping::FindCullAndClipWorldRect(masks, validRect.value);
            });
}

}  // namespace Dorva
