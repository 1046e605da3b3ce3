#pragma once
// A one-line or many-line text field. Focused by a click, it takes typed text, composed text
// from an input method (shown after the caret until committed), Backspace, Delete, the arrows,
// Home, End and Return; a caret and a selection are drawn over its label. Positions count
// UTF-16 units, and a surrogate pair is never split. Every character passes the content
// type's validation and, when set, `onValidateInput`, which may replace or refuse it.
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/Selectable.h"
#include "host/ui/UIEvents.h"

#include <string>

namespace Orrin {

template <class T>
class Fields;

class Text;
class InputFieldCaret;

/// The on-screen keyboard a field asks for on a touch screen.
enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 8,
    Search = 9,
    DecimalPad = 10,
};

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
    ORRIN_OBJECT(InputField, Selectable)
public:
    static void Describe(Fields<InputField>& fields);
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    /// How the keyboard treats what is typed: a password is shown masked.
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
    };

    class SubmitEvent : public EngineEvent<std::string> {};
    class OnChangeEvent : public EngineEvent<std::string> {};

    InputField() = default;
    ~InputField() override;

    const std::string& text() const { return m_text; }
    /// Takes the text as far as the limit and the validation allow.
    void setText(const std::string& text) { SetText(text, true); }
    void SetTextWithoutNotify(const std::string& text) { SetText(text, false); }
    Text* textComponent() const;
    void setTextComponent(Text* text);
    /// Shown while the text is empty.
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* graphic);
    /// 0: no limit; counted in UTF-16 units.
    int characterLimit() const { return m_limit; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    /// Sets the validation, line type, input type and keyboard that go with the content.
    void setContentType(ContentType type);
    /// Setting either by itself makes the content custom.
    InputType inputType() const { return m_inputType; }
    void setInputType(InputType type);
    TouchScreenKeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(TouchScreenKeyboardType type);
    LineType lineType() const { return m_lineType; }
    void setLineType(LineType type) { m_lineType = type; }
    bool multiLine() const { return m_lineType != LineType::SingleLine; }
    CharacterValidation characterValidation() const { return m_validation; }
    void setCharacterValidation(CharacterValidation validation) { m_validation = validation; }
    char32_t asteriskChar() const { return m_asterisk; }
    void setAsteriskChar(char32_t c) { m_asterisk = c; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    Color caretColor() const { return m_caretColor; }
    void setCaretColor(Color color) { m_caretColor = color; }
    Color selectionColor() const { return m_selectionColor; }
    void setSelectionColor(Color color) { m_selectionColor = color; }
    int caretWidth() const { return m_caretWidth; }
    void setCaretWidth(int width) { m_caretWidth = width < 1 ? 1 : width; }
    float caretBlinkRate() const { return m_blinkRate; }
    void setCaretBlinkRate(float rate) { m_blinkRate = rate; }

    int caretPosition() const { return m_focus; }
    void setCaretPosition(int position);
    int selectionAnchorPosition() const { return m_anchor; }
    void setSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return m_focus; }
    void setSelectionFocusPosition(int position);
    const std::string& compositionString() const { return m_composition; }
    bool isFocused() const { return m_focused; }

    OnChangeEvent& onValueChanged() { return m_onValueChanged; }
    SubmitEvent& onEndEdit() { return m_onEndEdit; }
    SubmitEvent& onSubmit() { return m_onSubmit; }
    /// Decides each typed character; 0 refuses it.
    CharacterValidator onValidateInput;

    void ActivateInputField();
    void DeactivateInputField();
    /// Puts the caret before the first or after the last character; with `shift` the selection
    /// stretches there instead.
    void MoveTextStart(bool shift) { MoveCaret(0, shift); }
    void MoveTextEnd(bool shift) { MoveCaret(length16(), shift); }
    /// Shows the text in the label now rather than at the next change.
    void ForceLabelUpdate() { UpdateLabel(); }
    /// Types text at the caret, over the selection, as a keyboard or input method commits it.
    void ProcessText(const std::string& typed);
    /// The input method's text still being composed; empty when composition ends.
    void SetCompositionString(const std::string& composing);
    /// The text as the label shows it: with the composition, or masked for passwords.
    std::string displayText() const;
    /// Writes one character through the validation, as typing does; false when refused.
    bool Append(char32_t c);

    /// An authored content type other than custom sets the input type, keyboard, validation
    /// and line type that go with it, as setting it does.
    void OnAfterRead() override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
    /// The character that goes in, or 0.
    virtual char32_t Validate(const std::string& text, int pos, char32_t c) const;

private:
    friend class InputFieldCaret;
    void SetText(const std::string& text, bool notify);
    void Changed(bool notify);
    void UpdateLabel();
    void Delete(bool forward);
    void MoveCaret(int to, bool extend);
    int PositionAt(Vector2 screen, const Camera* camera) const;
    int length16() const;
    bool hasSelection() const { return m_anchor != m_focus; }
    void ReplaceSelection(const std::u16string& with);
    void KeyPressed();

    std::string m_text;
    std::string m_composition;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Ref<InputFieldCaret> m_caret;
    int m_limit = 0;
    ContentType m_contentType = ContentType::Standard;
    InputType m_inputType = InputType::Standard;
    TouchScreenKeyboardType m_keyboardType = TouchScreenKeyboardType::Default;
    LineType m_lineType = LineType::SingleLine;
    CharacterValidation m_validation = CharacterValidation::None;
    char32_t m_asterisk = U'*';
    bool m_readOnly = false;
    Color m_caretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    Color m_selectionColor{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    int m_caretWidth = 1;
    float m_blinkRate = 0.85f;
    int m_anchor = 0;
    int m_focus = 0;
    bool m_focused = false;
    bool m_dragging = false;
    double m_blinkStart = 0;
    OnChangeEvent m_onValueChanged;
    SubmitEvent m_onEndEdit;
    SubmitEvent m_onSubmit;
};

}  // namespace Orrin
