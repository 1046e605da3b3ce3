#pragma once
// How a text is laid out: font, size, style, colour, alignment inside an area, wrapping,
// truncation, best fit and rich-text tags.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/text/CharacterInfo.h"

namespace Orrin {

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    Shared<Font> font;
    Color color = Color::White();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    /// Pixels per layout unit: the generator works in pixels of the screen.
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// The area in layout units; the rectangle's pivot sits at the origin.
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace Orrin
