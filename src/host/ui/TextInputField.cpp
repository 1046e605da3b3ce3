/*
 * Adds font sizing and selection events to InputField. Sizes and font assets are passed on to the
 * label and placeholder and not stored here. LateUpdate compares the selection with the one last
 * told and sends an event on a difference; OnDeselect shares that record, so an ended selection is
 * told once.
 */
#include "host/ui/TextInputField.h"

#include "host/object/Fields.h"
#include "host/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(TextInputField, "Orrin.Text.TextInputField")

float TextInputField::pointSize() const {
    const Text* label = textComponent();
    return label ? static_cast<float>(label->fontSize()) : 0.0f;
}

void TextInputField::setPointSize(float size) {
    // Sizes are whole pixels; a NaN is taken as the smallest, and no size overflows an int.
    int whole = 1;
    // Infinity also stops here, and a NaN fails both tests and keeps the 1. So 0.4 gives 1, 12.5
    // gives 13 and 2e6 gives 1000000.
    if (size >= 1e6f) {
        whole = 1000000;
    } else if (size >= 1) {
        whole = static_cast<int>(std::lround(size));
    }
    if (Text* label = textComponent()) {
        label->setFontSize(whole);
    }
    if (auto* hint = dynamic_cast<Text*>(placeholder())) {
        hint->setFontSize(whole);
    }
}

Shared<FontAsset> TextInputField::fontAsset() const {
    auto* label = dynamic_cast<TextLabel*>(textComponent());
    return label ? label->fontAsset() : Shared<FontAsset>{};
}

void TextInputField::setFontAsset(const Shared<FontAsset>& asset) {
    if (auto* label = dynamic_cast<TextLabel*>(textComponent())) {
        label->setFontAsset(asset);
    }
    if (auto* hint = dynamic_cast<TextLabel*>(placeholder())) {
        hint->setFontAsset(asset);
    }
}

void TextInputField::OnSelect(BaseEventData& eventData) {
    InputField::OnSelect(eventData);
    m_onSelect.Invoke(text());
}

void TextInputField::OnDeselect(BaseEventData& eventData) {
    InputField::OnDeselect(eventData);
    if (m_toldStart != m_toldEnd) {
        int start = m_toldStart, end = m_toldEnd;
        // Cleared before the event, so that neither a listener nor the next LateUpdate finds the
        // same selection still open.
        m_toldStart = m_toldEnd = 0;
        m_onEndTextSelection.Invoke(text(), start, end);
    }
    m_onDeselect.Invoke(text());
}

void TextInputField::LateUpdate() {
    InputField::LateUpdate();
    // The anchor may lie after the focus when selecting backwards: anchor 5 and focus 2 are told
    // as 2 and 5.
    int start = std::min(selectionAnchorPosition(), selectionFocusPosition());
    int end = std::max(selectionAnchorPosition(), selectionFocusPosition());
    if (!isFocused()) {
        start = end = 0;
    }
    if (start == m_toldStart && end == m_toldEnd) {
        return;
    }
    int oldStart = m_toldStart, oldEnd = m_toldEnd;
    m_toldStart = start;
    m_toldEnd = end;
    // Growing 2-5 to 2-6 tells only the new selection; collapsing it to 6-6 tells the end of 2-6.
    // A caret that moves with nothing selected updates the record silently.
    if (start != end) {
        m_onTextSelection.Invoke(text(), start, end);
    } else if (oldStart != oldEnd) {
        m_onEndTextSelection.Invoke(text(), oldStart, oldEnd);
    }
}

}  // namespace Orrin
