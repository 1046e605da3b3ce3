#pragma once
// Keeps emoji and symbols out of the input field on its object. When it wakes it adds two
// patterns, "\p{Cs}" (either half of a surrogate pair: every character beyond the basic plane,
// most emoji among them) and "[\u2600-\u27B0]" (symbols and dingbats), and becomes the field's
// per-character check, replacing any other. A typed character is refused when, taken as
// UTF-16, any of its units alone matches any pattern; with no patterns everything passes.
//
// Patterns are regular expressions with Unicode's classes. One that does not compile is
// refused where it is given: `AddPattern` throws, and an authored one is dropped with an error
// when the component wakes.
#include "host/object/ScriptComponent.h"
#include "host/text/TextPattern.h"

#include <string>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

class InputValid final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(InputValid, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<InputValid>& fields);

    const std::vector<std::string>& patterns() const { return m_patterns; }
    /// Appends the pattern unless the same text is listed. Throws `Argument` when it does not
    /// compile.
    void AddPattern(const std::string& pattern);
    /// Removes the first equal text, if any.
    void RemovePattern(const std::string& pattern);
    void ClearPattern();

    /// The character the field takes: `c`, or 0 when refused.
    char32_t Validate(char32_t c) const;

protected:
    void Awake() override;

private:
    std::vector<std::string> m_patterns;
    std::vector<Orrin::TextPattern> m_compiled;  // one for each entry of `m_patterns`
};
