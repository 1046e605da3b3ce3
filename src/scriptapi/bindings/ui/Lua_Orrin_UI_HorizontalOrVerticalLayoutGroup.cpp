#include "scriptapi/bindings/ui/Lua_Orrin_UI_HorizontalOrVerticalLayoutGroup.h"

#include "host/ui/HorizontalOrVerticalLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_HorizontalOrVerticalLayoutGroup::reg(lua_State* state) {
    using G = Orrin::HorizontalOrVerticalLayoutGroup;
    Lua::Class<G, Orrin::LayoutGroup>(state, "Orrin.UI.HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &G::spacing, &G::setSpacing)
        .Property("childForceExpandWidth", &G::childForceExpandWidth, &G::setChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::childForceExpandHeight,
                  &G::setChildForceExpandHeight)
        .Property("childControlWidth", &G::childControlWidth, &G::setChildControlWidth)
        .Property("childControlHeight", &G::childControlHeight, &G::setChildControlHeight)
        .Property("childScaleWidth", &G::childScaleWidth, &G::setChildScaleWidth)
        .Property("childScaleHeight", &G::childScaleHeight, &G::setChildScaleHeight)
        .Property("reverseArrangement", &G::reverseArrangement, &G::setReverseArrangement);
}

}  // namespace Dorva
