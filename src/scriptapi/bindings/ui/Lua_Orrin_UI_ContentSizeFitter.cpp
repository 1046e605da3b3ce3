#include "scriptapi/bindings/ui/Lua_Orrin_UI_ContentSizeFitter.h"

#include "host/ui/ContentSizeFitter.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_ContentSizeFitter::reg(lua_State* state) {
    using Orrin::ContentSizeFitter;
    Lua::Class<ContentSizeFitter, Orrin::UIBehaviour>(state, "Orrin.UI.ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit,
                  &ContentSizeFitter::setHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit,
                  &ContentSizeFitter::setVerticalFit)
        .Method("SetLayoutHorizontal", &ContentSizeFitter::SetLayoutHorizontal)
        .Method("SetLayoutVertical", &ContentSizeFitter::SetLayoutVertical);
}

}  // namespace Dorva
