#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown.h"

#include "host/object/RectTransform.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <string>
#include <vector>

namespace Dorva {

namespace {

// Options come as an option list, or as a table of option records or of plain texts, told
// apart by the first element.
void AddOptions(Orrin::Dropdown& dropdown, lua_State* L) {
    if (!lua_istable(L, 2) && Lua::Convert<Orrin::Dropdown::OptionDataList>::Matches(L, 2)) {
        dropdown.AddOptions(Lua::Convert<Orrin::Dropdown::OptionDataList>::Check(L, 2));
        return;
    }
    luaL_checktype(L, 2, LUA_TTABLE);
    bool texts = lua_rawgeti(L, 2, 1) == LUA_TSTRING;
    lua_pop(L, 1);
    if (texts) {
        dropdown.AddOptions(Lua::Convert<std::vector<std::string>>::Check(L, 2));
    } else {
        dropdown.AddOptions(Lua::Convert<std::vector<Orrin::Dropdown::OptionData>>::Check(L, 2));
    }
}

}  // namespace

void Lua_Orrin_UI_Dropdown::reg(lua_State* state) {
    using Orrin::Dropdown;
    Lua::Class<Dropdown, Orrin::Selectable>(state, "Orrin.UI.Dropdown")
        .Property("template", &Dropdown::templateRect, &Dropdown::setTemplate)
        .Property("captionText", &Dropdown::captionText, &Dropdown::setCaptionText)
        .Property("captionImage", &Dropdown::captionImage, &Dropdown::setCaptionImage)
        .Property("itemText", &Dropdown::itemText, &Dropdown::setItemText)
        .Property("itemImage", &Dropdown::itemImage, &Dropdown::setItemImage)
        .Property("options", &Dropdown::options, &Dropdown::setOptions)
        .Method("AddOptions", &AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Property("value", &Dropdown::value, &Dropdown::setValue)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Property("onValueChanged", &Dropdown::onValueChanged)
        .Property("isShown", &Dropdown::isShown)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("OnPointerClick", &Dropdown::OnPointerClick)
        .Method("OnSubmit", &Dropdown::OnSubmit)
        .Method("OnCancel", &Dropdown::OnCancel);
}

}  // namespace Dorva
