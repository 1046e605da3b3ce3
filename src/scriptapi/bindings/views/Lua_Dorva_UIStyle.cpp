#include "scriptapi/bindings/views/Lua_Dorva_UIStyle.h"

#include "scriptapi/bindings/views/ViewKinds.h"

namespace Dorva {

void Lua_Dorva_UIStyle::reg(lua_State* state) {
    using Orrin::Color;
    Lua::Class<UIStyle>(state, "Dorva.UIStyle")
        .Constructor()
        .Field("popup", &UIStyle::popup)
        .Field("topmost", &UIStyle::topmost)
        .Field("overlapped", &UIStyle::overlapped)
        .Field("overrideColor", &UIStyle::overrideColor)
        .Field("maskColor", &UIStyle::maskColor)
        .Field("notNotched", &UIStyle::notNotched)
        .Static(
            "Get", +[](Color maskColor) { return UIStyle::Get(maskColor); })
        .Static(
            "Get", +[](bool popup, bool topmost,
                       bool overlapped) { return UIStyle::Get(popup, topmost, overlapped); })
        .Static(
            "Get", +[](bool popup, bool topmost, bool overlapped, Color maskColor) {
                return UIStyle::Get(popup, topmost, overlapped, maskColor);
            });
}

}  // namespace Dorva
