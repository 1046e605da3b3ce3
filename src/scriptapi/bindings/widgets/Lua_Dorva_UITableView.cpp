#include "scriptapi/bindings/widgets/Lua_Dorva_UITableView.h"

#include "host/object/SceneObject.h"
#include "host/ui/TextLabel.h"
#include "lua/Class.h"
#include "scriptapi/bindings/text/TextTypes.h"
#include "ui/widgets/lists/UITableView.h"

#include <string>
#include <vector>

namespace Dorva {

void Lua_Dorva_UITableView::reg(lua_State* state) {
    using T = UITableView;
    using V = Orrin::Value;
    using State = UITableViewCell::State;
    Lua::Class<T, UIScroller>(state, "Dorva.UITableView")
        .Field("onCellInit", &T::onCellInit)
        .Field("onCellRefresh", &T::onCellRefresh)
        .Field("onCellShown", &T::onCellShown)
        .Field("onCellStateChanged", &T::onCellStateChanged)
        .Field("onCellClick", &T::onCellClick)
        .Field("onCellPress", &T::onCellPress)
        .Field("onCellPointerUp", &T::onCellPointerUp)
        .Field("onCellDelayPress", &T::onCellDelayPress)
        .Field("onCellLongPress", &T::onCellLongPress)
        .Field("onSelected", &T::onSelected)
        .Field("onDeselected", &T::onDeselected)
        .Field("onSelectionChanged", &T::onSelectionChanged)
        .Field("onSnapCompleted", &T::onSnapCompleted)
        .Field("onCellTextLink", &T::onCellTextLink)
        .Field("onBeginDragEvent", &T::onBeginDragEvent)
        .Field("onEndDragEvent", &T::onEndDragEvent)
        .Field("useRefreshEvent", &T::useRefreshEvent)
        .Field("horOffset", &T::horOffset)
        .Field("IsMaxPage", &T::IsMaxPage)
        .Field("m_updateInCurrent", &T::m_updateInCurrent)
        .Property("cancelable", &T::cancelable, &T::setCancelable)
        .Property("alignment", &T::alignment, &T::setAlignment)
        .Property("maxSelection", &T::maxSelection, &T::setMaxSelection)
        .Property("scrollPosition", &T::scrollPosition, &T::setScrollPosition)
        .Property("scrollRectSize", &T::scrollRectSize)
        .Property("dataCount", &T::dataCount)
        .Property("selectedCount", &T::selectedCount)
        .Property("selectedItem", &T::selectedItem)
        .Property("selectedItems", &T::selectedItems)
        .Property("selectedIndex", &T::selectedIndex)
        .Property("selectedIndices", &T::selectedIndices)
        .Property("DissableDrag", &T::DissableDrag, &T::setDissableDrag)
        .Property("maxScrollPosition", &T::maxScrollPosition)
        .Method(
            "AddData", +[](T& t, V data) { t.AddData(data); })
        .Method(
            "AddData", +[](T& t, V data, std::string id) { t.AddData(data, id); })
        .Method(
            "AddDataAt", +[](T& t, int i, V data) { t.AddDataAt(i, data); })
        .Method(
            "AddDataAt", +[](T& t, int i, V data, std::string id) { t.AddDataAt(i, data, id); })
        .Method(
            "AddDataList", +[](T& t, std::vector<V> list) { t.AddDataList(list); })
        .Method(
            "AddDataList",
            +[](T& t, std::vector<V> list, std::string id) { t.AddDataList(list, id); })
        .Method(
            "SetDataAt", +[](T& t, int i, V data) { t.SetDataAt(i, data); })
        .Method(
            "SetDataAt", +[](T& t, int i, V data, std::string id) { t.SetDataAt(i, data, id); })
        .Method(
            "SetData", +[](T& t, V old, V data) { t.SetData(old, data); })
        .Method(
            "SetData", +[](T& t, V old, V data, std::string id) { t.SetData(old, data, id); })
        .Method("RemoveDataAt", &T::RemoveDataAt)
        .Method("RemoveData", &T::RemoveData)
        .Method("Clear", &T::Clear)
        .Method("GetDataAt", &T::GetDataAt)
        .Method(
            "GetData", +[](T& t, UITableViewCell* cell) { return t.GetData(cell); })
        .Method(
            "GetDataIndex", +[](T& t, UITableViewCell* cell) { return t.GetDataIndex(cell); })
        .Method(
            "GetDataIndex", +[](T& t, V data) { return t.GetDataIndex(data); })
        .Method("GetCell", &T::GetCell)
        .Method("GetCellAt", &T::GetCellAt)
        .Method("Refresh", &T::Refresh)
        .Method("ForceRefresh", &T::ForceRefresh)
        .Method("RecycleCell", &T::RecycleCell)
        .Method(
            "SetSelectAt", +[](T& t, int i, bool s) { t.SetSelectAt(i, s); })
        .Method(
            "SetSelectAt", +[](T& t, int i, bool s, bool fire) { t.SetSelectAt(i, s, fire); })
        .Method(
            "SetSelect", +[](T& t, V d, bool s) { t.SetSelect(d, s); })
        .Method(
            "SetSelect", +[](T& t, V d, bool s, bool fire) { t.SetSelect(d, s, fire); })
        .Method(
            "SetDisableAt", +[](T& t, int i, bool s) { t.SetDisableAt(i, s); })
        .Method(
            "SetDisableAt", +[](T& t, int i, bool s, bool fire) { t.SetDisableAt(i, s, fire); })
        .Method(
            "SetDisable", +[](T& t, V d, bool s) { t.SetDisable(d, s); })
        .Method(
            "SetDisable", +[](T& t, V d, bool s, bool fire) { t.SetDisable(d, s, fire); })
        .Method("IsSelected", &T::IsSelected)
        .Method("IsDisabled", &T::IsDisabled)
        .Method("IsDimmed", &T::IsDimmed)
        .Method(
            "CheckDataState",
            +[](T& t, int i, int state) { return t.CheckDataState(i, static_cast<State>(state)); })
        .Method("SetLongPressInterval", &T::SetLongPressInterval)
        .Method(
            "JumpTo", +[](T& t, int i) { t.JumpTo(i); })
        .Method(
            "JumpTo", +[](T& t, int i, float interval) { t.JumpTo(i, interval); })
        .Method(
            "JumpToPosition", +[](T& t, float p) { t.JumpToPosition(p); })
        .Method(
            "JumpToPosition", +[](T& t, float p, float interval) { t.JumpToPosition(p, interval); })
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnDrag", &T::OnDrag)
        .Method("OnEndDrag", &T::OnEndDrag)
        .Method("OnPointerClick", &T::OnPointerClick)
        .Method("HandleClick", &T::HandleClick)
        .Method("HandlePress", &T::HandlePress)
        .Static("UpdateByData", &T::UpdateByData);
}

}  // namespace Dorva
