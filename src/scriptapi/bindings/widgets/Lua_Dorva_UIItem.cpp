#include "scriptapi/bindings/widgets/Lua_Dorva_UIItem.h"

#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "lua/Class.h"
#include "ui/widgets/groups/UIItem.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

void Lua_Dorva_UIItem::reg(lua_State* state) {
    Lua::Class<UIItem, Orrin::ScriptComponent>(state, "Dorva.UIItem")
        .Field("Icon", &UIItem::Icon)
        .Field("Frame", &UIItem::Frame)
        .Field("Count", &UIItem::Count)
        .Field("FragTag", &UIItem::FragTag)
        .Field("Desc", &UIItem::Desc)
        .Field("Tip", &UIItem::Tip)
        .Field("Bg", &UIItem::Bg)
        .Field("Rank", &UIItem::Rank)
        .Field("Bind", &UIItem::Bind)
        .Field("Gem", &UIItem::Gem)
        .Field("Fragment", &UIItem::Fragment);
}

}  // namespace Dorva
