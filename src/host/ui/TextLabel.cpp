/*
 * Turns markup text into shown text plus link records, and answers layout questions about it. A
 * change of text, or the end of reading, goes through `Reparse`, which rewrites `m_shown` and
 * `m_links` together, so link positions match the text that is drawn. `textInfo` and
 * `FindIntersectingLink` first call `LaidOut`, which brings the generator up to date, and only
 * then read its characters and lines. The generator works in pixels, so results are divided by
 * `pixelsPerUnit` on the way out and a pointer position is multiplied by it on the way in.
 */
#include "host/ui/TextLabel.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(TextLabel, "Orrin.Text.TextLabel")

void TextLabel::Describe(Fields<TextLabel>& fields) {
    // Only the font asset is described here; the shown text and the links are derived, so
    // `OnAfterRead` makes them again.
    fields.Add("fontAsset", &TextLabel::m_fontAsset);
}

void TextLabel::Reparse() {
    m_shown = StripLinkTags(m_text, m_links);
}

void TextLabel::setText(const std::string& text) {
    // Setting the same text again costs neither a parse nor a rebuild.
    if (text == m_text) {
        return;
    }
    m_text = text;
    Reparse();
    // New text changes both the mesh and the preferred size, so both are marked.
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::setFontAsset(const Shared<FontAsset>& asset) {
    m_fontAsset = asset;
    // When the handle yields no asset, the font set earlier stays in use.
    if (FontAsset* a = m_fontAsset.TryGet()) {
        setFont(a->font());
    }
    SetAllDirty();
}

void TextLabel::OnAfterRead() {
    // Parsed text and font are in place before the base class does its own work after reading.
    Reparse();
    if (FontAsset* a = m_fontAsset.TryGet()) {
        setFont(a->font());
    }
    Text::OnAfterRead();
}

bool TextLabel::LaidOut() {
    UpdateGeometryNow();
    // Without a font, or in a rectangle turned inside out, nothing is laid out, and the
    // generator may still hold an earlier text's layout.
    Rect r = rectTransform().rect();
    return font() && r.width >= 0 && r.height >= 0;
}

TextInfo TextLabel::textInfo() {
    TextInfo info;
    // The links are known from parsing alone, so they are filled in even when there is no layout
    // and the rest stays at its defaults.
    info.linkInfo = m_links;
    info.linkCount = static_cast<int>(m_links.size());
    if (!LaidOut()) {
        return info;
    }
    TextGenerator& g = cachedTextGenerator();
    const auto& chars = g.characters();
    const auto& lines = g.lines();
    float ppu = pixelsPerUnit();
    // The generator keeps one entry past the last character.
    int count = std::max(0, static_cast<int>(chars.size()) - 1);
    info.characterInfo.reserve(static_cast<std::size_t>(count));
    for (std::size_t at = 0;
         at < m_shown.size() && static_cast<int>(info.characterInfo.size()) < count;) {
        char32_t c = Utf::Decode(m_shown, at);
        std::string text;
        Utf::Append(text, c);
        // Layout entries are counted in UTF-16 units: a character above 0xFFFF takes two records,
        // the first with the whole character and the second with an empty string. "a" followed by
        // U+1F600 gives three records.
        int units = c > 0xFFFF ? 2 : 1;
        for (int u = 0; u < units && static_cast<int>(info.characterInfo.size()) < count; ++u) {
            TextCharacterInfo ci;
            ci.character = u == 0 ? text : std::string();
            ci.index = static_cast<int>(info.characterInfo.size());
            info.characterInfo.push_back(std::move(ci));
        }
    }
    // The records never run past the characters both the text and the layout have.
    count = static_cast<int>(info.characterInfo.size());
    info.characterCount = count;
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const UILineInfo& l = lines[static_cast<std::size_t>(line)];
        // Line starts are cut to `count`, since the layout may have more characters than there are
        // records. With 5 records and lines starting at 0 and 3, the lines cover 0 to 2 and 3 to
        // 4. An empty last line gets a count of 0 and a last index one below its first.
        int first = std::min(l.startCharIdx, count);
        int next = line + 1 < static_cast<int>(lines.size())
                       ? std::min(lines[static_cast<std::size_t>(line) + 1].startCharIdx, count)
                       : count;
        TextLineInfo li;
        li.firstCharacterIndex = first;
        li.lastCharacterIndex = next - 1;
        li.characterCount = std::max(0, next - first);
        li.lineHeight = static_cast<float>(l.height) / ppu;
        li.topY = l.topY / ppu;
        info.lineInfo.push_back(li);
        for (int i = first; i < next; ++i) {
            info.characterInfo[static_cast<std::size_t>(i)].lineNumber = line;
        }
    }
    info.lineCount = static_cast<int>(info.lineInfo.size());
    for (TextCharacterInfo& ci : info.characterInfo) {
        // In range because there are at most `chars.size() - 1` records.
        const UICharInfo& c = chars[static_cast<std::size_t>(ci.index)];
        ci.origin = {c.cursorPos.x / ppu, c.cursorPos.y / ppu};
        ci.width = c.charWidth / ppu;
        // Characters without width, and those past the generator's visible count, keep their
        // record but are not visible.
        ci.isVisible = c.charWidth > 0 && ci.index < g.characterCountVisible();
    }
    return info;
}

int TextLabel::FindIntersectingLink(Vector2 screenPosition, const Camera* camera) {
    // Without links the answer needs no layout, so none is forced.
    if (m_links.empty()) {
        return -1;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPosition,
                                                                  camera, local)) {
        return -1;
    }
    if (!LaidOut()) {
        return -1;
    }
    TextGenerator& g = cachedTextGenerator();
    const auto& chars = g.characters();
    const auto& lines = g.lines();
    float ppu = pixelsPerUnit();
    // From the label's units to the generator's pixels, the reverse of the division in `textInfo`.
    Vector2 p{local.x * ppu, local.y * ppu};
    // A character's box runs across its advance and down its line.
    auto lineOf = [&](int index) -> const UILineInfo* {
        const UILineInfo* found = nullptr;
        for (const UILineInfo& line : lines) {
            // Lines are in order of their first character, so the last one that starts at or
            // before the index holds it: with starts 0 and 3, index 4 belongs to the second line.
            if (line.startCharIdx <= index) {
                found = &line;
            }
        }
        return found;
    };
    for (std::size_t l = 0; l < m_links.size(); ++l) {
        const LinkInfo& link = m_links[l];
        // Each character is tested by itself, so a link broken over two lines is hit on its
        // letters and not in the space around them. The second bound leaves out the generator's
        // extra last entry.
        for (int i = link.linkTextfirstCharacterIndex;
             i < link.linkTextfirstCharacterIndex + link.linkTextLength &&
             i + 1 < static_cast<int>(chars.size());
             ++i) {
            const UICharInfo& c = chars[static_cast<std::size_t>(i)];
            const UILineInfo* line = lineOf(i);
            if (!line || c.charWidth <= 0) {
                continue;
            }
            // Y grows upwards: a line reaches from `topY` down to `topY - height`. Edges count as
            // inside, and where two links touch, the earlier one wins.
            if (p.x >= c.cursorPos.x && p.x <= c.cursorPos.x + c.charWidth && p.y <= line->topY &&
                p.y >= line->topY - static_cast<float>(line->height)) {
                return static_cast<int>(l);
            }
        }
    }
    return -1;
}

}  // namespace Orrin
