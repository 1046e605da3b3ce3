#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutGroup.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_LayoutGroup::reg(lua_State* state) {
    using Orrin::LayoutGroup;
    Lua::Class<LayoutGroup, Orrin::UIBehaviour>(state, "Orrin.UI.LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::setPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment)
        .Method("CalculateLayoutInputHorizontal", &LayoutGroup::CalculateLayoutInputHorizontal)
        .Method("CalculateLayoutInputVertical", &LayoutGroup::CalculateLayoutInputVertical)
        .Method("SetLayoutHorizontal", &LayoutGroup::SetLayoutHorizontal)
        .Method("SetLayoutVertical", &LayoutGroup::SetLayoutVertical)
        .Property("minWidth", &LayoutGroup::minWidth)
        .Property("preferredWidth", &LayoutGroup::preferredWidth)
        .Property("flexibleWidth", &LayoutGroup::flexibleWidth)
        .Property("minHeight", &LayoutGroup::minHeight)
        .Property("preferredHeight", &LayoutGroup::preferredHeight)
        .Property("flexibleHeight", &LayoutGroup::flexibleHeight)
        .Property("layoutPriority", &LayoutGroup::layoutPriority);
}

}  // namespace Dorva
