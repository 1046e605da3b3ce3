#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollView.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "ui/widgets/lists/UIScrollView.h"

#include <string>

namespace Dorva {

void Lua_Dorva_UIScrollView::reg(lua_State* state) {
    using T = UIScrollView;
    using V = Orrin::Value;
    Lua::Class<T, UIScroller>(state, "Dorva.UIScrollView")
        .Field("onCellInit", &T::onCellInit)
        .Field("onCellClick", &T::onCellClick)
        .Field("onSnapCompleted", &T::onSnapCompleted)
        .Property("scrollPosition", &T::scrollPosition, &T::setScrollPosition)
        .Property("scrollIndex", &T::scrollIndex)
        .Property("dataCount", &T::dataCount)
        .Property("isInAction", &T::isInAction)
        .Method(
            "AddData", +[](T& t, V data) { t.AddData(data); })
        .Method(
            "AddData", +[](T& t, V data, std::string id) { t.AddData(data, id); })
        .Method(
            "AddDataAt", +[](T& t, int i, V data) { t.AddDataAt(i, data); })
        .Method(
            "AddDataAt", +[](T& t, int i, V data, std::string id) { t.AddDataAt(i, data, id); })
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
        .Method("GetData", &T::GetData)
        .Method(
            "JumpTo", +[](T& t, int i) { t.JumpTo(i); })
        .Method(
            "JumpTo", +[](T& t, int i, float interval) { t.JumpTo(i, interval); })
        .Method("HandleClick", &T::HandleClick)
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnDrag", &T::OnDrag)
        .Method("OnEndDrag", &T::OnEndDrag);
}

}  // namespace Dorva
