#pragma once
// Text is UTF-8 everywhere in the client. Scripts and the UI count characters in 16-bit units,
// so these conversions and measures are the one place where the two meet. Malformed input never
// fails: each bad byte, or each lone surrogate, becomes U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace Orrin::Utf {

inline constexpr char32_t Replacement = 0xFFFD;

/// Decodes one code point at `pos` and advances `pos` past it. A malformed or truncated
/// sequence, an overlong form or an encoded surrogate yields `Replacement` and advances one byte.
char32_t Decode(std::string_view text, std::size_t& pos);
/// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t c);
/// Appends the UTF-16 form of `c` (a pair above U+FFFF).
void Append(std::u16string& out, char32_t c);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The text with every malformed sequence replaced, unchanged when it is already valid.
std::string Sanitize(std::string_view text);
bool IsValid(std::string_view text);

/// The length in 16-bit units: a code point above U+FFFF counts two.
std::size_t Length16(std::string_view text);
/// The byte offset of 16-bit position `index` (0 to `Length16`). A position that falls between
/// the halves of a pair moves back to the start of the pair. Past the end gives `npos`.
std::size_t ByteOffset(std::string_view text, std::size_t index);
/// The 16-bit position of byte offset `offset`, which must start a sequence or be the end.
std::size_t Index16(std::string_view text, std::size_t offset);

inline bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace Orrin::Utf
