#include "scriptapi/bindings/ui/Lua_Orrin_UI_FontData.h"

#include "host/text/Font.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// A new record is a new label's look, built-in font included: a record without a font would
// blank any label it is given to.
void Lua_Orrin_UI_FontData::reg(lua_State* state) {
    using Orrin::FontData;
    Lua::Class<FontData>(state, "Orrin.UI.FontData")
        .Constructor(+[] { return FontData::defaultFontData(); })
        .StaticProperty("defaultFontData", &FontData::defaultFontData)
        .Field("font", &FontData::font)
        .Field("fontSize", &FontData::fontSize)
        .Field("fontStyle", &FontData::fontStyle)
        .Field("bestFit", &FontData::bestFit)
        .Field("minSize", &FontData::minSize)
        .Field("maxSize", &FontData::maxSize)
        .Field("alignment", &FontData::alignment)
        .Field("alignByGeometry", &FontData::alignByGeometry)
        .Field("richText", &FontData::richText)
        .Field("horizontalOverflow", &FontData::horizontalOverflow)
        .Field("verticalOverflow", &FontData::verticalOverflow)
        .Field("lineSpacing", &FontData::lineSpacing);
}

}  // namespace Dorva
