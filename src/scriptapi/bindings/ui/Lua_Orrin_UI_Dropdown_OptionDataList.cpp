#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_OptionDataList.h"

#include "host/render/Sprite.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <vector>

namespace Dorva {

void Lua_Orrin_UI_Dropdown_OptionDataList::reg(lua_State* state) {
    using List = Orrin::Dropdown::OptionDataList;
    using Option = Orrin::Dropdown::OptionData;
    Lua::Class<List>(state, "Orrin.UI.Dropdown.OptionDataList")
        .Constructor<>()
        .Constructor(+[](std::vector<Option> options) { return List{std::move(options)}; })
        .Field("options", &List::options);
}

}  // namespace Dorva
