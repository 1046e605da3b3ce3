#include "scriptapi/bindings/ui/Lua_Orrin_UI_ColorBlock.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_ColorBlock::reg(lua_State* state) {
    using Orrin::ColorBlock;
    Lua::Class<ColorBlock>(state, "Orrin.UI.ColorBlock")
        .Constructor<>()
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration)
        .StaticProperty("defaultColorBlock", &ColorBlock::defaultColorBlock)
        .Operator(
            "op_Equality", +[](const ColorBlock& a, const ColorBlock& b) { return a == b; })
        .Operator(
            "op_Inequality", +[](const ColorBlock& a, const ColorBlock& b) { return !(a == b); });
}

}  // namespace Dorva
