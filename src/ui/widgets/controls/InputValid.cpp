/*
 * Checks typed characters against a list of regular expressions. Awake rebuilds the list and
 * installs a validator on the input field that calls Validate for each character. The pattern
 * texts and their compiled forms sit in two parallel vectors, so every change has to touch both at
 * the same index.
 */
#include "ui/widgets/controls/InputValid.h"

#include "base/Error.h"
#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/InputField.h"

#include <algorithm>

ORRIN_DEFINE_TYPE(InputValid, "InputValid")

void InputValid::Describe(Orrin::Fields<InputValid>& fields) {
    fields.Add("patterns", &InputValid::m_patterns);
}

void InputValid::Awake() {
    // Authored patterns join after the two of the component's own; one that does not compile
    // is dropped and reported once the field is guarded.
    std::vector<std::string> authored = std::move(m_patterns);
    // A moved-from vector has no guaranteed content, so it is cleared before the patterns are
    // added again.
    m_patterns.clear();
    m_compiled.clear();
    AddPattern("\\p{Cs}");
    // The compiler turns these escapes into the characters themselves, while the doubled backslash
    // above leaves \p for the regex engine.
    AddPattern("[\u2600-\u27B0]");
    if (auto* field = sceneObject().GetComponent<Orrin::InputField>()) {
        Orrin::Ref<InputValid> self(this);
        field->onValidateInput =
            Orrin::CharacterValidator([self](const std::string&, int, char32_t c) -> char32_t {
                InputValid* valid = self.TryGet();
                // Once this component is gone, the field accepts every character.
                return valid ? valid->Validate(c) : c;
            });
    }
    std::string refused;
    for (const std::string& pattern : authored) {
        try {
            AddPattern(pattern);
        } catch (const Orrin::Error& error) {
            // Failures are collected so that one bad pattern does not keep the later ones from
            // being added.
            refused += (refused.empty() ? "" : "; ") + error.message();
        }
    }
    if (!refused.empty()) {
        Orrin::ThrowArgument("patterns", refused);
    }
}

void InputValid::AddPattern(const std::string& pattern) {
    if (std::find(m_patterns.begin(), m_patterns.end(), pattern) != m_patterns.end()) {
        return;
    }
    // Compiling comes before both appends, so a throw leaves the two lists unchanged and in step.
    Orrin::TextPattern compiled(pattern);
    m_patterns.push_back(pattern);
    m_compiled.push_back(std::move(compiled));
}

void InputValid::RemovePattern(const std::string& pattern) {
    auto it = std::find(m_patterns.begin(), m_patterns.end(), pattern);
    if (it != m_patterns.end()) {
        // The index comes from `it`, so the compiled entry goes first; erasing from m_patterns
        // would invalidate the iterator.
        m_compiled.erase(m_compiled.begin() + (it - m_patterns.begin()));
        m_patterns.erase(it);
    }
}

void InputValid::ClearPattern() {
    m_patterns.clear();
    m_compiled.clear();
}

char32_t InputValid::Validate(char32_t c) const {
    std::u16string units;
    Orrin::Utf::Append(units, c);
    for (char16_t unit : units) {
        // Units are tested one at a time: U+1F600 becomes D83D and DE00, and \p{Cs} matches the
        // first. A pattern that needs two characters, such as "ab", can never match here.
        std::u16string_view one(&unit, 1);
        for (const Orrin::TextPattern& pattern : m_compiled) {
            if (pattern.Find(one)) {
                return 0;
            }
        }
    }
    return c;
}
