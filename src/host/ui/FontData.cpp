/*
 * Names the font settings for the field system and builds the defaults for a new label.
 */
#include "host/ui/FontData.h"

#include "host/object/Fields.h"

namespace Orrin {

void FontData::Describe(Fields<FontData>& fields) {
    // Each string is the name its member is registered under, so renaming a member need not change
    // it.
    fields.Add("font", &FontData::font)
        .Add("fontSize", &FontData::fontSize)
        .Add("fontStyle", &FontData::fontStyle)
        .Add("bestFit", &FontData::bestFit)
        .Add("minSize", &FontData::minSize)
        .Add("maxSize", &FontData::maxSize)
        .Add("alignment", &FontData::alignment)
        .Add("alignByGeometry", &FontData::alignByGeometry)
        .Add("richText", &FontData::richText)
        .Add("horizontalOverflow", &FontData::horizontalOverflow)
        .Add("verticalOverflow", &FontData::verticalOverflow)
        .Add("lineSpacing", &FontData::lineSpacing);
}

FontData FontData::defaultFontData() {
    FontData data;
    // Only the font needs setting; the other values come from the member initialisers.
    data.font = Font::GetDefault();
    return data;
}

}  // namespace Orrin
