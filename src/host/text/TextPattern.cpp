/*
 * Compiles a pattern once with ICU and then searches texts with it. The constructor either leaves
 * a usable pattern or throws, and `Find` makes a new matcher for each call, so no match state
 * carries over between calls.
 */
#include "host/text/TextPattern.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace Orrin {

struct TextPattern::Compiled {
    std::unique_ptr<icu::RegexPattern> regex;
};

TextPattern::TextPattern(std::string_view pattern)
    : m_pattern(pattern), m_compiled(std::make_unique<Compiled>()) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(pattern.data(), static_cast<std::int32_t>(pattern.size())));
    m_compiled->regex.reset(icu::RegexPattern::compile(source, 0, where, status));
    if (U_FAILURE(status) || !m_compiled->regex) {
        ThrowArgument("pattern", fmt::format("\"{}\" is no valid pattern ({} at offset {})",
                                             m_pattern, u_errorName(status), where.offset));
    }
}

// Defaulted here because destroying or moving the pointer needs the complete `Compiled`. A
// moved-from pattern has none, so assign to it before calling `Find` again.
TextPattern::~TextPattern() = default;
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern& TextPattern::operator=(TextPattern&&) noexcept = default;

bool TextPattern::Find(std::u16string_view text) const {
    // Read-only alias: the matcher never writes through it.
    icu::UnicodeString input(false, text.data(), static_cast<std::int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to `input` without copying it, so `input` must outlive it.
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->regex->matcher(input, status));
    if (U_FAILURE(status)) {
        Throw(ErrorKind::InvalidOperation,
              fmt::format("pattern \"{}\" cannot match: {}", m_pattern, u_errorName(status)));
    }
    bool found = matcher->find(status);
    // A search that ICU breaks off with an error counts as no match.
    return U_SUCCESS(status) && found;
}

}  // namespace Orrin
