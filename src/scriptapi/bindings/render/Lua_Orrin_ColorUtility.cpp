/*
 * Gives Lua conversions between colours and web-page colour texts, all forwarded to
 * `Orrin::HtmlColor`. The local empty struct serves only as the type to register under, with no
 * constructor bound.
 */
#include "scriptapi/bindings/render/Lua_Orrin_ColorUtility.h"

#include "host/text/HtmlColor.h"
#include "lua/Class.h"

namespace Dorva {

namespace {
/// Colours as web-page texts: a static class over the host's colour texts.
struct ColorUtility {};
}  // namespace

void Lua_Orrin_ColorUtility::reg(lua_State* state) {
    using Orrin::Color;
    Lua::Class<ColorUtility>(state, "Orrin.ColorUtility")
        .Static(
            "TryParseHtmlString",
            +[](const std::string& text, Lua::Out<Color>& color) {
                // The colour is written into the `Out` holder while the function's own result
                // reports the parse.
                return Orrin::HtmlColor::TryParse(text, color.value);
            })
        .Static(
            "ToHtmlStringRGB", +[](Color color) { return Orrin::HtmlColor::ToStringRGB(color); })
        .Static(
            "ToHtmlStringRGBA", +[](Color color) { return Orrin::HtmlColor::ToStringRGBA(color); });
}

}  // namespace Dorva
