#include "scriptapi/bindings/text/Lua_Orrin_Text_TextLabel.h"

#include "host/ui/TextLabel.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/text/TextTypes.h"

#include <string>

namespace Dorva {

// The label's own members; the text, font and layout settings come from the toolkit's label.
void Lua_Orrin_Text_TextLabel::reg(lua_State* state) {
    using Orrin::TextLabel;
    Lua::Class<TextLabel, Orrin::Text>(state, "Orrin.Text.TextLabel")
        .Property("fontAsset", &TextLabel::fontAsset, &TextLabel::setFontAsset)
        .Property("shownText", &TextLabel::shownText)
        .Property("linkInfo", &TextLabel::linkInfo)
        .Property("linkCount", &TextLabel::linkCount)
        .Property(
            "textInfo", +[](TextLabel& t) { return t.textInfo(); });
}

}  // namespace Dorva
