#include "host/ui/InputFieldCaret.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(InputFieldCaret, "Orrin.UI.InputFieldCaret")

void InputFieldCaret::Bind(InputField& field) {
    m_field = Ref<InputField>(&field);
    SetVerticesDirty();
}

void InputFieldCaret::SetVisible(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
        SetVerticesDirty();
    }
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    InputField* field = m_field.TryGet();
    Text* label = field ? field->textComponent() : nullptr;
    if (!label || !field->isFocused()) {
        return;
    }
    label->UpdateGeometryNow();
    TextGenerator& g = label->cachedTextGenerator();
    const auto& chars = g.characters();
    const auto& lines = g.lines();
    if (chars.empty() || lines.empty()) {
        return;
    }
    float unit = 1.0f / label->pixelsPerUnit();
    auto lineOf = [&](int index) {
        std::size_t line = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].startCharIdx <= index) {
                line = i;
            }
        }
        return line;
    };
    auto quad = [&](float x0, float x1, float top, float height, Color color) {
        Color32 c = color.ToColor32();
        int base = helper.currentVertCount();
        helper.AddVert({x0 * unit, (top - height) * unit, 0}, c, {0, 0});
        helper.AddVert({x0 * unit, top * unit, 0}, c, {0, 1});
        helper.AddVert({x1 * unit, top * unit, 0}, c, {1, 1});
        helper.AddVert({x1 * unit, (top - height) * unit, 0}, c, {1, 0});
        helper.AddTriangle(base, base + 1, base + 2);
        helper.AddTriangle(base + 2, base + 3, base);
    };
    int last = static_cast<int>(chars.size()) - 1;
    int anchor = std::clamp(field->selectionAnchorPosition(), 0, last);
    int focus = std::clamp(
        field->caretPosition() + static_cast<int>(Utf::Length16(field->compositionString())), 0,
        last);
    if (anchor == field->caretPosition()) {
        anchor = focus;
    }
    if (anchor == focus) {
        if (!m_visible) {
            return;
        }
        const UILineInfo& line = lines[lineOf(focus)];
        float x = chars[static_cast<std::size_t>(focus)].cursorPos.x;
        quad(x, x + static_cast<float>(field->caretWidth()) * label->pixelsPerUnit(), line.topY,
             static_cast<float>(line.height), field->caretColor());
        return;
    }
    int lo = std::min(anchor, focus);
    int hi = std::max(anchor, focus);
    for (std::size_t l = lineOf(lo); l < lines.size(); ++l) {
        int start = std::max(lo, lines[l].startCharIdx);
        int end = l + 1 < lines.size() ? std::min(hi, lines[l + 1].startCharIdx) : hi;
        if (start >= hi) {
            break;
        }
        float x0 = chars[static_cast<std::size_t>(start)].cursorPos.x;
        const UICharInfo& e = chars[static_cast<std::size_t>(std::max(start, end - 1))];
        float x1 = end > start ? e.cursorPos.x + e.charWidth : x0;
        quad(x0, x1, lines[l].topY, static_cast<float>(lines[l].height), field->selectionColor());
    }
}

}  // namespace Orrin
