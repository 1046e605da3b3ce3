#pragma once
// Operations on UTF-8 text that scripts see with 16-bit positions: a position or a length counts
// UTF-16 units, and a boundary that falls between the halves of a pair moves back to the start of
// the pair, so no result ever holds half a character. Searching and comparing are ordinal unless
// a function says otherwise; case mapping is the same for every device locale.
//
// Positions out of range throw `ArgumentRange`; searches that find nothing return -1.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin::Strings {

int Length(std::string_view text);
/// The 16-bit unit at `index` (may be half of a pair); throws `IndexRange`.
char16_t CharAt(std::string_view text, int index);

std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
std::string Remove(std::string_view text, int start);
std::string Remove(std::string_view text, int start, int count);
std::string Insert(std::string_view text, int index, std::string_view value);
/// Pads to `width` 16-bit units; a text already as wide is returned as it is.
std::string PadLeft(std::string_view text, int width, char32_t pad = U' ');
std::string PadRight(std::string_view text, int width, char32_t pad = U' ');

int IndexOf(std::string_view text, std::string_view value, int start = 0);
/// The last match that starts at or before `start` (default: anywhere).
int LastIndexOf(std::string_view text, std::string_view value, int start = -1);
/// The first unit at or after `start` that is one of the units of `chars`.
int IndexOfAny(std::string_view text, std::string_view chars, int start = 0);
int LastIndexOfAny(std::string_view text, std::string_view chars, int start = -1);
bool Contains(std::string_view text, std::string_view value);
bool StartsWith(std::string_view text, std::string_view value);
bool EndsWith(std::string_view text, std::string_view value);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Removes white space (Unicode's set) from both ends, or the characters of `chars` when given.
std::string Trim(std::string_view text);
std::string Trim(std::string_view text, std::string_view chars);
std::string TrimStart(std::string_view text, std::string_view chars = {});
std::string TrimEnd(std::string_view text, std::string_view chars = {});

enum class SplitOptions {
    None = 0,
    RemoveEmptyEntries = 1,
    TrimEntries = 2,
    RemoveEmptyTrimmed = 3
};
/// Splits at any one of the characters of `separators`; empty `separators` splits at white space.
/// At most `count` pieces: the last holds the rest of the text.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               SplitOptions options = SplitOptions::None, int count = 0x7FFFFFFF);
/// Splits at any of the separator texts, the earliest and then the longest match first.
std::vector<std::string> Split(std::string_view text, std::span<const std::string> separators,
                               SplitOptions options = SplitOptions::None, int count = 0x7FFFFFFF);

/// Replaces every match of `from`; throws `Argument` when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Join(std::string_view separator, std::span<const std::string> parts);

/// Orders by 16-bit units, as ordinal comparison does everywhere: negative, 0 or positive.
int CompareOrdinal(std::string_view a, std::string_view b);
/// Orders as people read, the same on every device (root collation).
int Compare(std::string_view a, std::string_view b, bool ignoreCase = false);

enum class NormalizationForm { C, D, KC, KD };
/// Throws `Argument` on text that is not valid UTF-8.
std::string Normalize(std::string_view text, NormalizationForm form = NormalizationForm::C);
bool IsNormalized(std::string_view text, NormalizationForm form = NormalizationForm::C);

}  // namespace Orrin::Strings
