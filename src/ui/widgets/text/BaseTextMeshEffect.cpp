/*
 * Applies an effect to a range of characters in the mesh of a UIText on the same object. Set
 * stores the range and parameter and marks them dirty; the parameter is rebuilt on the next
 * ModifyMesh, which then finds the visible stretch of the range on each line and passes it to
 * ProcessCharactersAtLine. ParseColors turns a parameter into colours using m_Alpha, so that value
 * has to be current before a rebuild.
 */
#include "ui/widgets/text/BaseTextMeshEffect.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/text/HtmlColor.h"
#include "ui/widgets/text/UIText.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(BaseTextMeshEffect, "Dorva.BaseTextMeshEffect")

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x1680 || c == 0x85;
}

}  // namespace

UIText* BaseTextMeshEffect::richText() {
    // A label that was not found is looked for again on the next call, so callers must handle null
    // until there is one.
    if (!m_RichText) {
        m_RichText = Orrin::Ref<UIText>(sceneObject().GetComponent<UIText>());
    }
    return m_RichText.TryGet();
}

void BaseTextMeshEffect::Set(int begin, int end, const std::string& parameter, int priority) {
    if (UIText* label = richText()) {
        m_Alpha = label->color().a;
        label->SetVerticesDirty();
    }
    m_BeginIndex = begin;
    m_EndIndex = end;
    m_Parameter = parameter;
    setPriority(priority);
    m_ParameterDirty = true;
}

int BaseTextMeshEffect::CompareTo(const BaseTextMeshEffect& other) const {
    const int a = priority();
    const int b = other.priority();
    return a < b ? -1 : (a > b ? 1 : 0);
}

float BaseTextMeshEffect::PixelsPerUnit() {
    UIText* label = richText();
    return label ? label->pixelsPerUnit() : 1.0f;
}

void BaseTextMeshEffect::ModifyMesh(Orrin::VertexHelper& mesh) {
    UIText* label = richText();
    if (!isActiveAndEnabled() || label == nullptr) {
        return;
    }
    Orrin::TextGenerator& generator = label->cachedTextGenerator();
    const int n = generator.characterCount();
    // The generator's last entry is not counted as a character: with n = 6, the usable indexes are
    // 0 to 4.
    if (n <= 1 || m_BeginIndex >= n - 1) {
        return;
    }
    const float alpha = label->color().a;
    if (m_ParameterDirty || alpha != m_Alpha) {
        // The alpha is taken first, so the colours are parsed with the new one.
        m_Alpha = alpha;
        m_ParameterDirty = false;
        OnParameterRebuild();
    }
    const std::u16string& text = label->shownUnits();
    const auto& lines = generator.lines();
    const auto& chars = generator.characters();
    // Positions past what the mesh and the text hold are not characters of this label.
    const int vertexChars = mesh.currentVertCount() / 4;
    int last = std::min(
        {static_cast<int>(chars.size()) - 2, vertexChars - 1, static_cast<int>(text.size()) - 1});
    auto skip = [&](int c) { return chars[c].charWidth <= 0 || IsBlank(text[c]); };
    // Lines give only their start, so they are walked backwards and each start fixes the end of
    // the line before. With starts 0 and 6 and last = 9, the second line is 6 to 9 and the first 0
    // to 5.
    for (int k = static_cast<int>(lines.size()) - 1; k >= 0 && last >= m_BeginIndex; --k) {
        const int s = lines[k].startCharIdx;
        if (m_EndIndex >= s) {
            int hi = std::min(last, m_EndIndex);
            int lo = std::max(s, m_BeginIndex);
            // Only the ends are trimmed; blanks between two visible characters stay in the
            // stretch. m_EndIndex itself belongs to the range.
            while (lo <= hi && skip(lo)) {
                ++lo;
            }
            while (hi >= lo && skip(hi)) {
                --hi;
            }
            if (lo <= hi) {
                ProcessCharactersAtLine(mesh, k, lo, hi, lines, chars);
            }
        }
        last = s - 1;
    }
}

// Reads a comma-separated list up to maxCount and stops at the first empty or unreadable part,
// keeping the colours before it. A fully transparent label yields no colours.
std::vector<Orrin::Color> BaseTextMeshEffect::ParseColors(const std::string& param,
                                                          int maxCount) const {
    std::vector<Orrin::Color> colors;
    if (m_Alpha <= 0) {
        return colors;
    }
    std::size_t start = 0;
    while (static_cast<int>(colors.size()) < maxCount) {
        std::size_t comma = param.find(',', start);
        std::string part = param.substr(start, comma == std::string::npos ? comma : comma - start);
        Orrin::Color color;
        if (part.empty() || !Orrin::HtmlColor::TryParse(part, color)) {
            break;
        }
        // The label's fade is multiplied in: a colour alpha of 0.5 under a label alpha of 0.5
        // gives 0.25.
        color.a *= m_Alpha;
        colors.push_back(color);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return colors;
}

}  // namespace Dorva
