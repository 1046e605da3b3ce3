#pragma once
// The text-rendering library's input field: the toolkit's field, drawn through the library's
// label (any label works; a library label takes the field's font asset), with the events that
// library's scripts listen to. Selected and deselected tell the text; a selection made or
// changed, and a selection that ends, tell the text and the selection's two ends in UTF-16
// units, first the start.
#include "host/text/FontAsset.h"
#include "host/ui/InputField.h"

#include <string>

namespace Orrin {

class TextInputField : public InputField {
    ORRIN_OBJECT(TextInputField, InputField)
public:
    class SelectionEvent : public EngineEvent<std::string> {};
    class TextSelectionEvent : public EngineEvent<std::string, int, int> {};

    TextInputField() = default;

    SelectionEvent& onSelect() { return m_onSelect; }
    SelectionEvent& onDeselect() { return m_onDeselect; }
    TextSelectionEvent& onTextSelection() { return m_onTextSelection; }
    TextSelectionEvent& onEndTextSelection() { return m_onEndTextSelection; }

    /// The size of the label's text (and of a text placeholder's); 0 without a label. Sizes
    /// below 1 are 1.
    float pointSize() const;
    void setPointSize(float size);
    /// The label's font asset (and a library placeholder's); null when the label is no
    /// library label.
    Shared<FontAsset> fontAsset() const;
    void setFontAsset(const Shared<FontAsset>& asset);

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    SelectionEvent m_onSelect;
    SelectionEvent m_onDeselect;
    TextSelectionEvent m_onTextSelection;
    TextSelectionEvent m_onEndTextSelection;
    // The selection the events last told of; equal ends when there was none.
    int m_toldStart = 0;
    int m_toldEnd = 0;
};

}  // namespace Orrin
