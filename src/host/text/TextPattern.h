#pragma once
// A regular expression with Unicode's classes ("\p{Cs}", "[\u2600-\u27B0]", "\p{Han}"), matched
// against UTF-16 text, so a lone half of a surrogate pair can be matched on its own.
#include <memory>
#include <string>
#include <string_view>

namespace Orrin {

class TextPattern {
public:
    /// Throws `Argument` naming the pattern and the place of its mistake when it does not
    /// compile.
    explicit TextPattern(std::string_view pattern);
    ~TextPattern();
    TextPattern(TextPattern&&) noexcept;
    TextPattern& operator=(TextPattern&&) noexcept;

    const std::string& pattern() const { return m_pattern; }
    /// True when the pattern matches somewhere in `text`.
    bool Find(std::u16string_view text) const;

private:
    struct Compiled;
    std::string m_pattern;
    std::unique_ptr<Compiled> m_compiled;
};

}  // namespace Orrin
