#include "scriptapi/bindings/ui/Lua_Orrin_UI_Text.h"

#include "host/text/Font.h"
#include "host/ui/Text.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Text::reg(lua_State* state) {
    using Orrin::Text;
    Lua::Class<Text, Orrin::MaskableGraphic>(state, "Orrin.UI.Text")
        .Property("text", &Text::text, &Text::setText)
        .Property("font", &Text::font, &Text::setFont)
        .Property("fontData", &Text::fontData, &Text::setFontData)
        .Property("fontSize", &Text::fontSize, &Text::setFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::setFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::setSupportRichText)
        .Property("alignment", &Text::alignment, &Text::setAlignment)
        .Property("alignByGeometry", &Text::alignByGeometry, &Text::setAlignByGeometry)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::setHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::setVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit,
                  &Text::setResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::setResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::setResizeTextMaxSize)
        .Property("pixelsPerUnit", &Text::pixelsPerUnit)
        .Property("minWidth", &Text::minWidth)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("flexibleWidth", &Text::flexibleWidth)
        .Property("minHeight", &Text::minHeight)
        .Property("preferredHeight", &Text::preferredHeight)
        .Property("flexibleHeight", &Text::flexibleHeight)
        .Property("layoutPriority", &Text::layoutPriority);
}

}  // namespace Dorva
