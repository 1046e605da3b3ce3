#pragma once
// Reads the rich-text tags of a label: <b>, <i>, <color=...>, <size=...>, <material=...> and the
// empty <quad .../>. Tag characters stay in the text and take no room; what a tag does applies
// to the characters up to its closing tag. Text that looks like a tag but is none, and a closing
// tag with nothing of its kind open, is plain text. Internal to the text library.
#include "base/math/Color.h"
#include "base/math/Rect.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Orrin {

struct CharacterStyle {
    bool tag = false;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's
    std::optional<Color> color;
    /// The first character of a quad tag draws the quad; the others are tag characters.
    bool quad = false;
    float quadSize = 0;  // 0: the size in force
    Rect quadUv{0, 0, 1, 1};
};

/// One style a UTF-16 unit of `text`.
void ReadRichTextTags(std::u16string_view text, std::vector<CharacterStyle>& styles);

}  // namespace Orrin
