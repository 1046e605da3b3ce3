#pragma once
// The reading half of `JSON`; see JSON.h for what it promises.
#include "core/codecs/JSON.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Dorva {

class JSONDecoder {
public:
    /// The value `text` holds; `reviver` may be empty. Throws as `JSON::Parse` says.
    static Orrin::Value Decode(std::string_view text, const JSON::Reviver& reviver);

    /// White space between tokens: ASCII blanks and line breaks, plus the Unicode space
    /// separators and U+FEFF. U+0085, U+2028 and U+2029 are not white space.
    static bool IsWhiteSpace(char32_t c);

private:
    JSONDecoder(std::string_view text, const JSON::Reviver& reviver)
        : m_text(text), m_reviver(reviver) {}

    // Returned by `Next` at the end of the text, where the position no longer moves.
    static constexpr char32_t End = 0xFFFFFFFF;

    char32_t Next(bool skipWhiteSpace);
    void StepBack() { m_pos = m_previous; }
    char32_t DecodeAt(std::size_t& pos) const;

    Orrin::Value ParseValue(int depth);
    Orrin::Value ParseObject(int depth);
    Orrin::Value ParseArray(int depth);
    Orrin::Value ParseNumber(char32_t first);
    Orrin::Value ParseWord(std::string_view rest, Orrin::Value value);
    /// False when the string fails (no closing quote, or a dangling escape).
    bool ParseString(std::string& out);
    bool ParseUnicodeEscape(std::string& out);
    void CheckDepth(int depth) const;

    std::string_view m_text;
    const JSON::Reviver& m_reviver;
    std::size_t m_pos = 0;
    std::size_t m_previous = 0;
};

}  // namespace Dorva
