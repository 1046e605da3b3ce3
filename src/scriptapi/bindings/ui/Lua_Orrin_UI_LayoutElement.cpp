#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutElement.h"

#include "host/ui/LayoutElement.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_LayoutElement::reg(lua_State* state) {
    using Orrin::LayoutElement;
    Lua::Class<LayoutElement, Orrin::UIBehaviour>(state, "Orrin.UI.LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::setMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::setMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth,
                  &LayoutElement::setPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight,
                  &LayoutElement::setPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight,
                  &LayoutElement::setFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority,
                  &LayoutElement::setLayoutPriority);
}

}  // namespace Dorva
