#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup.h"

#include "host/ui/GridLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GridLayoutGroup::reg(lua_State* state) {
    using Orrin::GridLayoutGroup;
    Lua::Class<GridLayoutGroup, Orrin::LayoutGroup>(state, "Orrin.UI.GridLayoutGroup")
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::setStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::setStartAxis)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount,
                  &GridLayoutGroup::setConstraintCount);
}

}  // namespace Dorva
