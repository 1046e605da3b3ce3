#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutUtility.h"

#include "host/object/RectTransform.h"
#include "host/ui/LayoutUtility.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_LayoutUtility::reg(lua_State* state) {
    using Orrin::LayoutUtility;
    Lua::Class<LayoutUtility>(state, "Orrin.UI.LayoutUtility")
        .Static("GetMinSize", &LayoutUtility::GetMinSize)
        .Static("GetPreferredSize", &LayoutUtility::GetPreferredSize)
        .Static("GetFlexibleSize", &LayoutUtility::GetFlexibleSize)
        .Static("GetMinWidth", &LayoutUtility::GetMinWidth)
        .Static("GetPreferredWidth", &LayoutUtility::GetPreferredWidth)
        .Static("GetFlexibleWidth", &LayoutUtility::GetFlexibleWidth)
        .Static("GetMinHeight", &LayoutUtility::GetMinHeight)
        .Static("GetPreferredHeight", &LayoutUtility::GetPreferredHeight)
        .Static("GetFlexibleHeight", &LayoutUtility::GetFlexibleHeight);
}

}  // namespace Dorva
