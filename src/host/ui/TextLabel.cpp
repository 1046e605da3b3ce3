#include "host/ui/TextLabel.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/ui/RectTransformUtility.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(TextLabel, "Orrin.Text.TextLabel")

void TextLabel::Describe(Fields<TextLabel>& fields) {
    fields.Add("fontAsset", &TextLabel::m_fontAsset);
}

void TextLabel::Reparse() {
    m_shown = StripLinkTags(m_text, m_links);
}

void TextLabel::setText(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    Reparse();
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::setFontAsset(const Shared<FontAsset>& asset) {
    m_fontAsset = asset;
    if (FontAsset* a = m_fontAsset.TryGet()) {
        setFont(a->font());
    }
    SetAllDirty();
}

void TextLabel::OnAfterRead() {
    Reparse();
    if (FontAsset* a = m_fontAsset.TryGet()) {
        setFont(a->font());
    }
    Text::OnAfterRead();
}

int TextLabel::FindIntersectingLink(Vector2 screenPosition, const Camera* camera) {
    if (m_links.empty()) {
        return -1;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPosition,
                                                                  camera, local)) {
        return -1;
    }
    UpdateGeometryNow();
    TextGenerator& g = cachedTextGenerator();
    const auto& chars = g.characters();
    const auto& lines = g.lines();
    float ppu = pixelsPerUnit();
    Vector2 p{local.x * ppu, local.y * ppu};
    // A character's box runs across its advance and down its line.
    auto lineOf = [&](int index) -> const UILineInfo* {
        const UILineInfo* found = nullptr;
        for (const UILineInfo& line : lines) {
            if (line.startCharIdx <= index) {
                found = &line;
            }
        }
        return found;
    };
    for (std::size_t l = 0; l < m_links.size(); ++l) {
        const LinkInfo& link = m_links[l];
        for (int i = link.linkTextfirstCharacterIndex;
             i < link.linkTextfirstCharacterIndex + link.linkTextLength &&
             i + 1 < static_cast<int>(chars.size());
             ++i) {
            const UICharInfo& c = chars[static_cast<std::size_t>(i)];
            const UILineInfo* line = lineOf(i);
            if (!line || c.charWidth <= 0) {
                continue;
            }
            if (p.x >= c.cursorPos.x && p.x <= c.cursorPos.x + c.charWidth && p.y <= line->topY &&
                p.y >= line->topY - static_cast<float>(line->height)) {
                return static_cast<int>(l);
            }
        }
    }
    return -1;
}

}  // namespace Orrin
