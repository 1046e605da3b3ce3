#include "scriptapi/bindings/ui/Lua_Orrin_UI_AspectRatioFitter.h"

#include "host/ui/ContentSizeFitter.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_AspectRatioFitter::reg(lua_State* state) {
    using Orrin::AspectRatioFitter;
    Lua::Class<AspectRatioFitter, Orrin::UIBehaviour>(state, "Orrin.UI.AspectRatioFitter")
        .Property("aspectMode", &AspectRatioFitter::aspectMode, &AspectRatioFitter::setAspectMode)
        .Property("aspectRatio", &AspectRatioFitter::aspectRatio,
                  &AspectRatioFitter::setAspectRatio);
}

}  // namespace Dorva
