#pragma once
// What the text library's label tells of its laid-out text: one record per character of the
// shown text (in 16-bit units, as positions count; the second half of a pair has an empty
// `character`), one per line, and the label's links. Places are in the label's local units.
#include "base/math/Vector.h"
#include "host/text/LinkMarkup.h"

#include <string>
#include <vector>

namespace Orrin {

struct TextCharacterInfo {
    std::string character;
    int index = 0;
    int lineNumber = 0;
    /// Left edge on its line's top, and its advance.
    Vector2 origin;
    float width = 0;
    /// Drawn with some width on a shown line.
    bool isVisible = false;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    float lineHeight = 0;
    float topY = 0;
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    int linkCount = 0;
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<LinkInfo> linkInfo;
};

}  // namespace Orrin
