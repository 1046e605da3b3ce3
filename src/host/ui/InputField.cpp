/*
 * Turns keystrokes, input method text and pointer events into edits of one UTF-8 string, and
 * mirrors that string in a label, a placeholder and a caret object. Typed characters go from
 * OnUpdateSelected through ProcessText and Append, where Validate and the optional callback may
 * change or refuse them, to ReplaceSelection and Changed. The selection is a pair, m_anchor and
 * m_focus, counted in UTF-16 units and equal when nothing is selected. Editing runs between
 * ActivateInputField, which builds the caret on first use, and DeactivateInputField, which reports
 * the final text. Code that alters the text or selection must end in UpdateLabel so that the
 * visuals follow.
 */
#include "host/ui/InputField.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Input.h"
#include "host/render/Material.h"
#include "host/ui/BaseInput.h"
#include "host/ui/BaseInputModule.h"
#include "host/ui/EventSystem.h"
#include "host/ui/InputFieldCaret.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(InputField, "Orrin.UI.InputField")

namespace {

// What the field reads this frame, from the input of the module that sends the update (a
// game's override included), or from the platform without one. All of it is read before any
// of it acts, since a listener may tear down the module on the way.
struct FrameInput {
    // Count comes last because it sizes both `down` and the key table in ReadInput.
    enum Key { Backspace, Delete, Left, Right, Home, End, Return, Escape, Count };
    std::string typed;
    std::string composition;
    // Held at the moment, whereas `down` records keys that were first pressed in this frame.
    bool shift = false;
    bool down[Count] = {};
};

// The event's own module comes first, then the module of the current event system; with neither,
// both lambdas and the two strings fall back to the platform's Input.
FrameInput ReadInput(const BaseEventData& eventData) {
    BaseInputModule* module = eventData.currentInputModule;
    if (!module) {
        if (EventSystem* system = EventSystem::current()) {
            module = system->currentInputModule();
        }
    }
    BaseInput* source = module ? &module->input() : nullptr;
    auto key = [&](KeyCode k) { return source ? source->GetKey(k) : Input::GetKey(k); };
    auto keyDown = [&](KeyCode k) { return source ? source->GetKeyDown(k) : Input::GetKeyDown(k); };
    FrameInput in;
    in.typed = source ? source->inputString() : Input::inputString();
    in.composition = source ? source->compositionString() : Input::compositionString();
    in.shift = key(KeyCode::LeftShift) || key(KeyCode::RightShift);
    // Must stay in the order of FrameInput::Key, since the loop below pairs the two by index
    // alone.
    const KeyCode keys[FrameInput::Count] = {
        KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
        KeyCode::Home,      KeyCode::End,    KeyCode::Return,    KeyCode::Escape};
    for (int i = 0; i < FrameInput::Count; ++i) {
        in.down[i] = keyDown(keys[i]);
    }
    return in;
}

}  // namespace

// Fields are bound by member pointer, so reading them runs none of the setters. What the setters
// would derive from the content type is made up for in OnAfterRead.
void InputField::Describe(Fields<InputField>& fields) {
    fields.Add("text", &InputField::m_text)
        .Add("textComponent", &InputField::m_textComponent)
        .Add("placeholder", &InputField::m_placeholder)
        .Add("characterLimit", &InputField::m_limit)
        .Add("contentType", &InputField::m_contentType)
        .Add("lineType", &InputField::m_lineType)
        .Add("inputType", &InputField::m_inputType)
        .Add("keyboardType", &InputField::m_keyboardType)
        .Add("characterValidation", &InputField::m_validation)
        .Add("readOnly", &InputField::m_readOnly)
        .Add("caretColor", &InputField::m_caretColor)
        .Add("selectionColor", &InputField::m_selectionColor)
        .Add("caretWidth", &InputField::m_caretWidth)
        .Add("caretBlinkRate", &InputField::m_blinkRate);
}

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// A position between the halves of a pair moves to the pair's start (back) or end (forward).
int Settle(const std::u16string& text, int pos, bool forward) {
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    // With "a" followed by one surrogate pair the units are 0, 1 and 2, and position 2 falls
    // inside the pair: forward gives 3, back gives 1. Positions 0 and the end cannot split a pair
    // and are returned as they are.
    if (pos > 0 && pos < static_cast<int>(text.size()) &&
        Utf::IsLowSurrogate(text[static_cast<std::size_t>(pos)]) &&
        Utf::IsHighSurrogate(text[static_cast<std::size_t>(pos - 1)])) {
        return forward ? pos + 1 : pos - 1;
    }
    return pos;
}

}  // namespace

InputField::~InputField() = default;

Text* InputField::textComponent() const {
    return m_textComponent.TryGet();
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    return m_placeholder.TryGet();
}

void InputField::setPlaceholder(Graphic* graphic) {
    m_placeholder = Ref<Graphic>(graphic);
    UpdateLabel();
}

void InputField::setCharacterLimit(int limit) {
    // Zero stands for no limit, and negative values become zero. The limit counts UTF-16 units, so
    // a character outside the basic plane uses up two.
    m_limit = std::max(0, limit);
    SetText(m_text, true);
}

void InputField::setInputType(InputType type) {
    if (type != m_inputType) {
        m_inputType = type;
        // displayText masks when either the content type or the input type is Password. Leaving
        // the content type at Password would keep the text masked after a change to
        // InputType::Standard.
        m_contentType = ContentType::Custom;
        UpdateLabel();
    }
}

void InputField::setKeyboardType(TouchScreenKeyboardType type) {
    if (type != m_keyboardType) {
        m_keyboardType = type;
        m_contentType = ContentType::Custom;
    }
}

// Sets input type, keyboard and validation together from one preset, overwriting earlier
// individual choices. Custom has no row in the table and an empty case in the switch, so it leaves
// all of them, and the line type, alone.
void InputField::setContentType(ContentType type) {
    m_contentType = type;
    struct Keyboard {
        ContentType content;
        InputType input;
        TouchScreenKeyboardType keyboard;
    };
    using K = TouchScreenKeyboardType;
    static constexpr Keyboard kKeyboards[] = {
        {ContentType::Standard, InputType::Standard, K::Default},
        {ContentType::Autocorrected, InputType::AutoCorrect, K::Default},
        {ContentType::IntegerNumber, InputType::Standard, K::NumberPad},
        {ContentType::DecimalNumber, InputType::Standard, K::NumbersAndPunctuation},
        {ContentType::Alphanumeric, InputType::Standard, K::ASCIICapable},
        {ContentType::Name, InputType::Standard, K::NamePhonePad},
        {ContentType::EmailAddress, InputType::Standard, K::EmailAddress},
        {ContentType::Password, InputType::Password, K::Default},
        {ContentType::Pin, InputType::Password, K::NumberPad},
    };
    for (const Keyboard& k : kKeyboards) {
        if (k.content == type) {
            m_inputType = k.input;
            m_keyboardType = k.keyboard;
        }
    }
    switch (type) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            m_validation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            m_validation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            m_validation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            m_validation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            m_validation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            m_validation = CharacterValidation::None;
            break;
        case ContentType::Custom:
            break;
    }
    // Only Custom, Standard and Autocorrected may span lines. The other presets force a single
    // line, which also makes Validate refuse line breaks.
    if (type != ContentType::Custom && type != ContentType::Standard &&
        type != ContentType::Autocorrected) {
        m_lineType = LineType::SingleLine;
    }
    UpdateLabel();
}

void InputField::OnAfterRead() {
    Selectable::OnAfterRead();
    // The default type says nothing of its own: a file that names only an input type or a
    // validation keeps them.
    if (m_contentType != ContentType::Custom && m_contentType != ContentType::Standard) {
        // Derives the dependent settings again, so an input type, keyboard, validation or line
        // type read beside such a preset gives way to the preset's own.
        setContentType(m_contentType);
    }
}

// The length in UTF-16 units, the measure shared by the selection, the limit and the positions
// handed to Validate. It is not the byte size of m_text.
int InputField::length16() const {
    return static_cast<int>(Utf::Length16(m_text));
}

void InputField::SetText(const std::string& input, bool notify) {
    // Through the same checks as typing: a script cannot put in what a user could not.
    std::string before = m_text;
    m_text.clear();
    m_anchor = m_focus = 0;
    for (std::size_t pos = 0; pos < input.size();) {
        char32_t c = Utf::Decode(input, pos);
        // Each character is judged against the text accepted so far, as if typed at its end, so
        // rules that look at the preceding character work here too.
        char32_t v = Validate(m_text, length16(), c);
        if (v != 0 && onValidateInput) {
            // The callback sees only characters that passed the built-in check, already in their
            // converted form, and can still refuse one by returning 0.
            v = onValidateInput(m_text, length16(), v);
        }
        if (v == 0) {
            continue;
        }
        std::u16string unit;
        Utf::Append(unit, v);
        // A refused character is skipped, but reaching the limit ends the loop. With a limit of 3,
        // "ab", a surrogate pair and "c" give "ab": the pair would make 4 units, and "c" is not
        // tried afterwards.
        if (m_limit > 0 && length16() + static_cast<int>(unit.size()) > m_limit) {
            break;
        }
        Utf::Append(m_text, v);
    }
    m_anchor = m_focus = std::min(m_focus, length16());
    // A focused field puts the caret behind the new text; an unfocused one leaves it at 0, where
    // the reset above placed it.
    if (m_focused) {
        m_anchor = m_focus = length16();
    }
    // Compared after filtering, so input that boils down to the same text tells no listener,
    // though the label is still refreshed.
    if (m_text != before) {
        Changed(notify);
    } else {
        UpdateLabel();
    }
}

// The label is refreshed before listeners run, so a listener that looks at it finds the new text.
void InputField::Changed(bool notify) {
    UpdateLabel();
    if (notify) {
        m_onValueChanged.Invoke(m_text);
    }
}

std::string InputField::displayText() const {
    std::string shown;
    if (m_contentType == ContentType::Password || m_inputType == InputType::Password) {
        // Decode is called only to step over one whole character, so the mask has one mark per
        // code point however many bytes it takes.
        for (std::size_t pos = 0; pos < m_text.size();) {
            Utf::Decode(m_text, pos);
            Utf::Append(shown, m_asterisk);
        }
        return shown;
    }
    if (m_composition.empty()) {
        return m_text;
    }
    // The unfinished composition is spliced in at the caret for display only; m_text does not
    // contain it until the input method commits it as typed text. If no byte offset is found for
    // the caret, it goes at the end.
    std::size_t at = Utf::ByteOffset(m_text, static_cast<std::size_t>(m_focus));
    at = at == std::string::npos ? m_text.size() : at;
    shown = m_text.substr(0, at) + m_composition + m_text.substr(at);
    return shown;
}

void InputField::UpdateLabel() {
    if (Text* label = m_textComponent.TryGet()) {
        label->setText(displayText());
    }
    if (Graphic* hint = m_placeholder.TryGet()) {
        // An ongoing composition hides the placeholder as well, since otherwise the two would be
        // drawn over each other while m_text is still empty.
        hint->setEnabled(m_text.empty() && m_composition.empty());
    }
    if (InputFieldCaret* caret = m_caret.TryGet()) {
        caret->SetVerticesDirty();
    }
}

// Decides whether `c` may be inserted into `text` at UTF-16 position `pos`. Returns 0 to refuse
// it, or the character to insert, which may differ from `c`: a carriage return becomes a newline,
// and names have their case adjusted.
char32_t InputField::Validate(const std::string& text, int pos, char32_t c) const {
    if ((c == U'\n' || c == U'\r') && !multiLine()) {
        return 0;
    }
    if (c == U'\r') {
        c = U'\n';
    }
    std::u16string units = Utf::ToUtf16(text);
    // The unit just before a position, or 0 at the start of the text, which matches none of the
    // characters compared below.
    auto before = [&](int at) -> char32_t {
        return at > 0 && at <= static_cast<int>(units.size())
                   ? units[static_cast<std::size_t>(at - 1)]
                   : 0;
    };
    switch (m_validation) {
        case CharacterValidation::None:
            return c;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // A minus may stand only at the front and only once. For the same reason a digit is
            // refused at position 0 of "-5", where it would leave the minus in the middle.
            bool minusAllowed = pos == 0 && (units.empty() || units[0] != u'-');
            if (IsDigit(c)) {
                return pos == 0 && !units.empty() && units[0] == u'-' ? 0 : c;
            }
            if (c == U'-') {
                return minusAllowed ? c : 0;
            }
            // Point and comma count as the same separator, so "1.5" accepts neither a second point
            // nor a comma.
            if ((c == U'.' || c == U',') && m_validation == CharacterValidation::Decimal &&
                units.find(u'.') == std::u16string::npos &&
                units.find(u',') == std::u16string::npos) {
                return c;
            }
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case CharacterValidation::Name: {
            if (c == U' ') {
                return pos > 0 && before(pos) != u' ' ? c : 0;
            }
            if (c == U'\'') {
                return pos > 0 && before(pos) != u' ' && before(pos) != u'\'' ? c : 0;
            }
            bool letter = IsAsciiLetter(c) || c > 0x7F;
            if (!letter) {
                return 0;
            }
            // Letters at the start or after a space become capitals and the others small: "mARY
            // ann" turns into "Mary Ann". Characters beyond ASCII count as letters but keep their
            // case.
            bool wordStart = pos == 0 || before(pos) == u' ';
            if (c < 0x80) {
                if (wordStart && c >= U'a' && c <= U'z') {
                    return c - U'a' + U'A';
                }
                if (!wordStart && c >= U'A' && c <= U'Z') {
                    return c - U'A' + U'a';
                }
            }
            return c;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) {
                return c;
            }
            // Checks single characters, not whole addresses: one @ at most, and no point at the
            // start or directly after another point.
            if (c == U'@') {
                return units.find(u'@') == std::u16string::npos ? c : 0;
            }
            if (c == U'.') {
                return pos > 0 && before(pos) != u'.' ? c : 0;
            }
            static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return c;
}

// Swaps the selected range for `with` and collapses the selection behind it; with nothing selected
// this is a plain insertion. It checks neither limit nor validation and notifies nobody, which is
// left to the callers.
void InputField::ReplaceSelection(const std::u16string& with) {
    std::u16string units = Utf::ToUtf16(m_text);
    int lo = std::clamp(std::min(m_anchor, m_focus), 0, static_cast<int>(units.size()));
    int hi = std::clamp(std::max(m_anchor, m_focus), 0, static_cast<int>(units.size()));
    units.replace(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo), with);
    m_text = Utf::ToUtf8(units);
    m_anchor = m_focus = lo + static_cast<int>(with.size());
}

bool InputField::Append(char32_t c) {
    if (m_readOnly) {
        return false;
    }
    int lo = std::min(m_anchor, m_focus);
    char32_t v = Validate(m_text, lo, c);
    if (v != 0 && onValidateInput) {
        v = onValidateInput(m_text, lo, v);
    }
    if (v == 0) {
        return false;
    }
    std::u16string unit;
    Utf::Append(unit, v);
    // Selected units are about to be replaced, so they do not count towards the limit. With a
    // limit of 5, "hello" with two units selected still takes a character: 5 - 2 + 1 = 4.
    int selected = std::abs(m_anchor - m_focus);
    if (m_limit > 0 && length16() - selected + static_cast<int>(unit.size()) > m_limit) {
        return false;
    }
    ReplaceSelection(unit);
    Changed(true);
    return true;
}

void InputField::ProcessText(const std::string& typed) {
    if (!m_focused) {
        return;
    }
    // Committed text takes the place of the composition, which would otherwise be shown beside it.
    m_composition.clear();
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t c = Utf::Decode(typed, pos);
        if ((c == U'\n' || c == U'\r') && m_lineType != LineType::MultiLineNewline) {
            // Return ends editing, as the key does.
            BaseEventData submit;
            OnSubmit(submit);
            return;
        }
        Append(c);
    }
    UpdateLabel();
    KeyPressed();
}

void InputField::SetCompositionString(const std::string& composing) {
    if (!m_focused || m_readOnly) {
        return;
    }
    m_composition = Utf::Sanitize(composing);
    UpdateLabel();
}

void InputField::Delete(bool forward) {
    if (m_readOnly) {
        return;
    }
    if (hasSelection()) {
        ReplaceSelection({});
        Changed(true);
        return;
    }
    std::u16string units = Utf::ToUtf16(m_text);
    int at = m_focus;
    if (forward) {
        if (at >= static_cast<int>(units.size())) {
            return;
        }
        // Selects the neighbouring character and lets ReplaceSelection remove it. Settle widens
        // the range over a surrogate pair, so half a pair is never left behind.
        m_anchor = at;
        m_focus = Settle(units, at + 1, true);
    } else {
        if (at <= 0) {
            return;
        }
        m_anchor = at;
        m_focus = Settle(units, at - 1, false);
    }
    ReplaceSelection({});
    Changed(true);
}

void InputField::MoveCaret(int to, bool extend) {
    std::u16string units = Utf::ToUtf16(m_text);
    // The direction decides which way Settle leaves a pair. Stepping left from behind a pair must
    // land before it; settling forward would return the caret to where it was.
    bool forward = to > m_focus;
    m_focus = Settle(units, to, forward);
    if (!extend) {
        m_anchor = m_focus;
    }
    UpdateLabel();
    KeyPressed();
}

void InputField::setCaretPosition(int position) {
    m_anchor = m_focus = Settle(Utf::ToUtf16(m_text), position, false);
    UpdateLabel();
}

void InputField::setSelectionAnchorPosition(int position) {
    m_anchor = Settle(Utf::ToUtf16(m_text), position, false);
    UpdateLabel();
}

void InputField::setSelectionFocusPosition(int position) {
    m_focus = Settle(Utf::ToUtf16(m_text), position, false);
    UpdateLabel();
}

// Restarts the blink cycle, so the caret stays visible right after a key or a move. LateUpdate
// measures from m_blinkStart and must use the same clock.
void InputField::KeyPressed() {
    m_blinkStart = World::Current().times().unscaledTime;
    if (InputFieldCaret* caret = m_caret.TryGet()) {
        caret->SetVisible(true);
    }
}

void InputField::ActivateInputField() {
    if (m_focused || !m_textComponent || !isActiveAndEnabled()) {
        return;
    }
    m_focused = true;
    m_anchor = m_focus = length16();
    // The caret is kept between edits and only switched off by DeactivateInputField. It is a
    // sibling of the label with the same rectangle, so it needs its parent before its sibling
    // index is set.
    if (!m_caret) {
        Text* label = m_textComponent.TryGet();
        auto* object = new SceneObject(name() + " Input Caret");
        object->setLayer(sceneObject().layer());
        auto& caret = object->AddComponent<InputFieldCaret>();
        RectTransform& rect = caret.rectTransform();
        RectTransform& textRect = label->rectTransform();
        rect.SetParent(textRect.parent(), false);
        rect.SetSiblingIndex(textRect.GetSiblingIndex() + 1);
        rect.setAnchorMin(textRect.anchorMin());
        rect.setAnchorMax(textRect.anchorMax());
        rect.setPivot(textRect.pivot());
        rect.setSizeDelta(textRect.sizeDelta());
        rect.setAnchoredPosition(textRect.anchoredPosition());
        // Keeps the caret, which covers the label's rectangle, from taking pointer hits meant for
        // the field.
        caret.setRaycastTarget(false);
        caret.Bind(*this);
        m_caret = Ref<InputFieldCaret>(&caret);
    }
    m_caret->sceneObject().SetActive(true);
    Input::SetKeyboardVisible(true);
    KeyPressed();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!m_focused) {
        return;
    }
    // Cleared before any listener runs, so a nested call returns at once and one edit reports its
    // end once.
    m_focused = false;
    Input::SetKeyboardVisible(false);
    m_composition.clear();
    m_anchor = m_focus;
    if (InputFieldCaret* caret = m_caret.TryGet()) {
        caret->sceneObject().SetActive(false);
    }
    UpdateLabel();
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnDisable() {
    DeactivateInputField();
    if (InputFieldCaret* caret = m_caret.TryGet()) {
        // The caret lives under the label's parent, so it is destroyed explicitly. Clearing
        // m_caret makes the next activation build a new one.
        Object::Destroy(&caret->sceneObject());
    }
    m_caret = nullptr;
    Selectable::OnDisable();
}

// Maps a screen point to a text position. Without a label, or when the point cannot be projected,
// it returns the current focus so the caret stays put.
int InputField::PositionAt(Vector2 screen, const Camera* camera) const {
    Text* label = m_textComponent.TryGet();
    if (!label) {
        return m_focus;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), screen,
                                                                  camera, local)) {
        return m_focus;
    }
    // The generator's lines and characters must match the current text before they are measured.
    label->UpdateGeometryNow();
    TextGenerator& g = label->cachedTextGenerator();
    const auto& lines = g.lines();
    const auto& chars = g.characters();
    if (lines.empty() || chars.empty()) {
        return 0;
    }
    float ppu = label->pixelsPerUnit();
    float y = local.y * ppu;
    float x = local.x * ppu;
    std::size_t line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (y <= lines[i].topY) {
            line = i;
        }
    }
    int start = lines[line].startCharIdx;
    int end =
        line + 1 < lines.size() ? lines[line + 1].startCharIdx : static_cast<int>(chars.size()) - 1;
    int best = start;
    for (int i = start; i < end; ++i) {
        const UICharInfo& c = chars[static_cast<std::size_t>(i)];
        // Past a character's middle the caret goes behind it: for one at 10 with width 8, x = 13
        // stays in front and x = 15 goes behind.
        if (x > c.cursorPos.x + c.charWidth / 2) {
            best = i + 1;
        }
    }
    // Positions in the label count its shown text; the composition is not part of the field.
    int limit = length16();
    return std::clamp(best, 0, limit);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsInteractable()) {
        return;
    }
    bool wasFocused = m_focused;
    // Activation puts the caret at the end of the text, so the move to the pressed point has to
    // follow it. Activation may also decline, hence the test of m_focused.
    ActivateInputField();
    if (wasFocused || m_focused) {
        int at = PositionAt(eventData.position, eventData.pressEventCamera());
        MoveCaret(at, ReadInput(eventData).shift);
    }
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
    m_dragging = m_focused && eventData.button == InputButton::Left;
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (m_dragging) {
        // Extends from the anchor left by the press, so the selection grows from the point where
        // the drag began.
        MoveCaret(PositionAt(eventData.position, eventData.pressEventCamera()), true);
    }
}

void InputField::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

// On an unfocused field submit starts editing; on a focused one it reports the text and then ends
// editing, so submit listeners run before end-edit listeners.
void InputField::OnSubmit(BaseEventData&) {
    if (!m_focused) {
        ActivateInputField();
        return;
    }
    m_onSubmit.Invoke(m_text);
    DeactivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_focused) {
        return;
    }
    FrameInput in = ReadInput(eventData);
    // What the keyboard and the input method typed this frame goes in before the keys act.
    if (!in.typed.empty()) {
        ProcessText(in.typed);
        // A line break in the typed text may already have submitted. Going on to the Return key of
        // the same frame would call OnSubmit on an unfocused field and open it again.
        if (!m_focused) {
            eventData.Use();
            return;
        }
    }
    if (in.composition != m_composition) {
        SetCompositionString(in.composition);
    }
    bool shift = in.shift;
    // One key acts per frame, the first that matches in this order.
    if (in.down[FrameInput::Backspace]) {
        Delete(false);
        KeyPressed();
    } else if (in.down[FrameInput::Delete]) {
        Delete(true);
        KeyPressed();
    } else if (in.down[FrameInput::Left]) {
        // Without shift, an arrow collapses a selection to its edge instead of stepping. With
        // anchor 2 and focus 5, left goes to 2 and right to 5.
        MoveCaret(!shift && hasSelection() ? std::min(m_anchor, m_focus) : m_focus - 1, shift);
    } else if (in.down[FrameInput::Right]) {
        MoveCaret(!shift && hasSelection() ? std::max(m_anchor, m_focus) : m_focus + 1, shift);
    } else if (in.down[FrameInput::Home]) {
        MoveCaret(0, shift);
    } else if (in.down[FrameInput::End]) {
        MoveCaret(length16(), shift);
    } else if (in.down[FrameInput::Return]) {
        if (m_lineType == LineType::MultiLineNewline) {
            Append(U'\n');
            KeyPressed();
        } else {
            OnSubmit(eventData);
        }
    } else if (in.down[FrameInput::Escape]) {
        DeactivateInputField();
    }
    eventData.Use();
}

void InputField::LateUpdate() {
    InputFieldCaret* caret = m_caret.TryGet();
    if (!m_focused || !caret) {
        return;
    }
    double since = World::Current().times().unscaledTime - m_blinkStart;
    // The rate is in blinks per second, visible for the first half of each. At 2 the period is 0.5
    // s: shown at 0.1 s, hidden at 0.3 s. A rate of zero or less, or a selection, gives a steady
    // caret, and testing the rate first avoids dividing by zero.
    bool on = m_blinkRate <= 0 || hasSelection() ||
              std::fmod(since, 1.0 / m_blinkRate) < 0.5 / m_blinkRate;
    caret->SetVisible(on);
}

}  // namespace Orrin
