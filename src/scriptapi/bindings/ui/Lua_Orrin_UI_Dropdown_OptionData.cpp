#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_OptionData.h"

#include "host/render/Sprite.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <string>

namespace Dorva {

void Lua_Orrin_UI_Dropdown_OptionData::reg(lua_State* state) {
    using Option = Orrin::Dropdown::OptionData;
    using Orrin::Shared;
    using Orrin::Sprite;
    Lua::Class<Option>(state, "Orrin.UI.Dropdown.OptionData")
        .Constructor<>()
        .Constructor<std::string>()
        .Constructor(+[](Shared<Sprite> image) {
            return Option{{}, std::move(image)};
        })
        .Constructor(+[](std::string text, Shared<Sprite> image) {
            return Option{std::move(text), std::move(image)};
        })
        .Field("text", &Option::text)
        .Field("image", &Option::image);
}

}  // namespace Dorva
