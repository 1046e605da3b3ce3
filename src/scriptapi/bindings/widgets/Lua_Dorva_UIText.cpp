#include "scriptapi/bindings/widgets/Lua_Dorva_UIText.h"

#include "host/render/Sprite.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"
#include "scriptapi/bindings/widgets/NearestBase.h"
#include "ui/widgets/text/UIText.h"

namespace Dorva {

void Lua_Dorva_UIText::reg(lua_State* state) {
    // The link event is the shared event of one text, which scripts listen to.
    LuaEngineEvent_string::reg(state);
    BindUnderNearest<UIText, Orrin::Text>(state, "Dorva.UIText", [](auto& cls) {
        cls.Property(
               "text", +[](UIText& label) { return label.text(); },
               +[](UIText& label, const std::string& text) { label.setText(text); })
            .Property(
                "onLink", +[](UIText& label) { return &label.onLink(); },
                +[](UIText& label, TextLinkEvent* event) { label.setOnLink(event); })
            .WriteOnly(
                "onSpriteCreate", +[](UIText& label, UIText::SpriteProvider provider) {
                    label.onSpriteCreate = std::move(provider);
                });
    });
}

}  // namespace Dorva
