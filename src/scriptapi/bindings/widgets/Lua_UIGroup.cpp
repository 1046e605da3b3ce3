/*
 * Exposes UIGroup to Lua as a script component: scripts fill it with data, look up cells and
 * entries, and receive clicks, data changes and selection through callback fields.
 */
#include "scriptapi/bindings/widgets/Lua_UIGroup.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/groups/UIGroup.h"
#include "ui/widgets/groups/UIGroupCell.h"

namespace Dorva {

void Lua_UIGroup::reg(lua_State* state) {
    using G = UIGroup;
    // AddData and RefreshData are overloaded, so a bare member address would be ambiguous and each
    // cast selects one overload. AddData is bound for a list of values and for one value;
    // RefreshData is bound without arguments and for a given cell with its value. A new overload
    // in UIGroup stays invisible to scripts until it gets its own entry. Writing datas directly
    // calls none of these methods.
    Lua::Class<G, Orrin::ScriptComponent>(state, "UIGroup")
        .Method("ClearData", &G::ClearData)
        .Method("AddData", static_cast<void (G::*)(const std::vector<Orrin::Value>&)>(&G::AddData))
        .Method("AddData", static_cast<void (G::*)(const Orrin::Value&)>(&G::AddData))
        .Method("AddDataList", &G::AddDataList)
        .Method("SetData", &G::SetData)
        .Method("RefreshData", static_cast<void (G::*)()>(&G::RefreshData))
        .Method("RefreshData",
                static_cast<void (G::*)(UIGroupCell*, const Orrin::Value&)>(&G::RefreshData))
        .Method("GetIndex", &G::GetIndex)
        .Method("GetCell", &G::GetCell)
        .Method("GetData", &G::GetData)
        .Method("GetDataCount", &G::GetDataCount)
        .Method("HandleClick", &G::HandleClick)
        .Method("UpdateSelection", &G::UpdateSelection)
        .Field("m_Cells", &G::m_Cells)
        .Field("datas", &G::datas)
        .Field("cellRender", &G::cellRender)
        .Field("enableClick", &G::enableClick)
        .Field("onClick", &G::onClick)
        .Field("onDataChange", &G::onDataChange)
        .Field("onSelected", &G::onSelected)
        .Field("onDeselected", &G::onDeselected);
}

}  // namespace Dorva
