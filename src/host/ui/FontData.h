#pragma once
// The settings a text label lays its text out with, as one value: a label gives them out and
// takes them back whole (`Text::fontData`), so that a look can be copied between labels.
#include "base/Handle.h"
#include "host/text/Font.h"
#include "host/text/TextGenerationSettings.h"

namespace Orrin {

template <class T>
class Fields;

struct FontData {
    static void Describe(Fields<FontData>& fields);
    /// A new label's settings: the built-in font at 14, upper left, wrapping, truncated.
    static FontData defaultFontData();

    Shared<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

}  // namespace Orrin
