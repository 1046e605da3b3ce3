/*
 * Offers string operations on UTF-8 text whose indices and lengths count UTF-16 units. Indexing,
 * searching, splitting, replacing, case mapping and comparing first convert their input to UTF-16,
 * so even reading one unit costs a pass over the whole text. Trimming works on whole code points
 * instead, and joining on the raw bytes. Calls that cut by position check the range first and then
 * move a cut off the middle of a surrogate pair, in that order. No state is kept between calls, so
 * they may come in any order.
 */
#include "base/text/Strings.h"

#include "base/Error.h"
#include "base/text/Utf.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace Orrin::Strings {

namespace {

using U16 = std::u16string;
using U16View = std::u16string_view;

int Size(U16View text) {
    if (text.size() > 0x7FFFFFFF) {
        Throw(ErrorKind::Overflow, "text longer than 2^31 units");
    }
    return static_cast<int>(text.size());
}

// A boundary between the halves of a pair moves back to the start of the pair.
std::size_t Snap(U16View text, std::size_t index) {
    // In "a😀b" the units are a=0, the pair=1 and 2, b=3, so index 2 becomes 1. Both ends of the
    // text are left alone, which also keeps the two reads in bounds.
    if (index > 0 && index < text.size() && Utf::IsLowSurrogate(text[index]) &&
        Utf::IsHighSurrogate(text[index - 1])) {
        return index - 1;
    }
    return index;
}

// Start may equal the text length as long as length is 0. Start is tested before the subtraction,
// which would otherwise wrap around, and start + length is never summed as int, where it could
// overflow.
void CheckRange(U16View text, int start, int length, std::string_view what) {
    if (start < 0 || length < 0 || static_cast<std::size_t>(start) > text.size() ||
        static_cast<std::size_t>(length) > text.size() - static_cast<std::size_t>(start)) {
        ThrowArgumentRange(what, fmt::format("{} and {} do not lie within a text of length {}",
                                             start, length, text.size()));
    }
}

// Snapping both ends keeps their order, so to - from cannot wrap. In "a😀b", 2 to 3 gives the whole
// "😀", while 1 to 2 gives an empty text, because the end moves back onto the start.
std::string Slice(U16View text, std::size_t from, std::size_t to) {
    from = Snap(text, from);
    to = Snap(text, to);
    return Utf::ToUtf8(text.substr(from, to - from));
}

bool IsWhite(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

std::u32string Decode32(std::string_view text) {
    std::u32string out;
    // The loop has no step of its own and relies on Decode to move pos forward.
    for (std::size_t pos = 0; pos < text.size();) {
        out += Utf::Decode(text, pos);
    }
    return out;
}

// Both texts are decoded to code points, so a character outside the 16-bit range is matched and
// removed whole. An empty chars means white space, not "trim nothing".
std::string TrimWith(std::string_view text, std::string_view chars, bool start, bool end) {
    std::u32string set = Decode32(chars);
    auto trims = [&](char32_t c) {
        return chars.empty() ? IsWhite(c) : set.find(c) != std::u32string::npos;
    };
    std::u32string code = Decode32(text);
    std::size_t from = 0;
    std::size_t to = code.size();
    while (start && from < to && trims(code[from])) {
        ++from;
    }
    // The bound is from, not 0: when the first loop has consumed the whole text, from equals to
    // and the result is empty.
    while (end && to > from && trims(code[to - 1])) {
        --to;
    }
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        Utf::Append(out, code[i]);
    }
    return out;
}

void AddPiece(std::vector<std::string>& out, U16View piece, SplitOptions options) {
    std::string text = Utf::ToUtf8(piece);
    // Trimming comes before the empty test, so with both options set a piece of nothing but white
    // space is dropped.
    if (static_cast<int>(options) & static_cast<int>(SplitOptions::TrimEntries)) {
        text = Trim(text);
    }
    if ((static_cast<int>(options) & static_cast<int>(SplitOptions::RemoveEmptyEntries)) &&
        text.empty()) {
        return;
    }
    out.push_back(std::move(text));
}

// Splits with `match(text, at)` giving the length of a separator at `at`, or 0.
template <class Match>
std::vector<std::string> SplitWith(U16View text, SplitOptions options, int count, Match match) {
    // A count of 1 gives the whole text as one piece. Empty text still yields one empty piece,
    // unless RemoveEmptyEntries drops it.
    if (count < 0) {
        ThrowArgumentRange("count", "must not be negative");
    }
    std::vector<std::string> out;
    if (count == 0) {
        return out;
    }
    std::size_t pieceStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The last allowed piece takes the rest with its separators: "a,b,c" with count 2 gives
        // "a" and "b,c". Pieces dropped by RemoveEmptyEntries never reach out, so they do not use
        // up the count.
        if (static_cast<int>(out.size()) == count - 1) {
            break;
        }
        std::size_t length = match(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        AddPiece(out, text.substr(pieceStart, at - pieceStart), options);
        at += length;
        pieceStart = at;
    }
    // This runs after a normal end as well as after the break, so "a," gives "a" and an empty
    // piece.
    AddPiece(out, text.substr(pieceStart), options);
    return out;
}

// The caller owns the collator and must close it with ucol_close. The empty locale name selects
// the root collation order, whatever the device locale is.
UCollator* OpenCollator(bool ignoreCase) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("", &status);
    if (U_FAILURE(status)) {
        Throw(ErrorKind::NotSupported, "no collation data");
    }
    if (ignoreCase) {
        // Case differs at the tertiary level, so stopping at the secondary level ignores it while
        // accents still count.
        ucol_setStrength(collator, UCOL_SECONDARY);
    }
    return collator;
}

// The instances are singletons owned by ICU and must not be closed. A form outside the four cases
// leaves the pointer null and ends in the same throw as a failed load.
const UNormalizer2* Normalizer(NormalizationForm form) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer = nullptr;
    switch (form) {
        case NormalizationForm::C:
            normalizer = unorm2_getNFCInstance(&status);
            break;
        case NormalizationForm::D:
            normalizer = unorm2_getNFDInstance(&status);
            break;
        case NormalizationForm::KC:
            normalizer = unorm2_getNFKCInstance(&status);
            break;
        case NormalizationForm::KD:
            normalizer = unorm2_getNFKDInstance(&status);
            break;
    }
    if (U_FAILURE(status) || !normalizer) {
        Throw(ErrorKind::NotSupported, "no normalisation data");
    }
    return normalizer;
}

// Normalisation rejects malformed UTF-8 with an argument error here, before any conversion.
U16 StrictUtf16(std::string_view text) {
    if (!Utf::IsValid(text)) {
        ThrowArgument("text", "not valid UTF-8");
    }
    return Utf::ToUtf16(text);
}

// Runs an ICU case function that fills a buffer and returns the length it needs. If ICU reports an
// error other than a short buffer, the text comes back as it was given.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
    U16 source = Utf::ToUtf16(text);
    // Case mapping can lengthen text, as "ß" becomes "SS". Eight spare units cover small growth:
    // nine "ß" need 18 units but get 17, so the call below runs a second time at the reported
    // length.
    U16 result(source.size() + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = map(result.data(), static_cast<int32_t>(result.size()), source.data(),
                         static_cast<int32_t>(source.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<std::size_t>(length));
        // ICU functions return at once when status already holds an error, so it must be cleared
        // before the retry.
        status = U_ZERO_ERROR;
        length = map(result.data(), static_cast<int32_t>(result.size()), source.data(),
                     static_cast<int32_t>(source.size()), &status);
    }
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    result.resize(static_cast<std::size_t>(length));
    return Utf::ToUtf8(result);
}

}  // namespace

int Length(std::string_view text) {
    std::size_t length = Utf::Length16(text);
    if (length > 0x7FFFFFFF) {
        Throw(ErrorKind::Overflow, "text longer than 2^31 units");
    }
    return static_cast<int>(length);
}

// Returns a bare unit without snapping, so it can be one half of a surrogate pair. An index equal
// to the length is out of range here, unlike in Substring.
char16_t CharAt(std::string_view text, int index) {
    U16 units = Utf::ToUtf16(text);
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) {
        ThrowIndex(index, Size(units));
    }
    return units[static_cast<std::size_t>(index)];
}

std::string Substring(std::string_view text, int start) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, 0, "startIndex");
    return Slice(units, static_cast<std::size_t>(start), units.size());
}

std::string Substring(std::string_view text, int start, int length) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, length, "length");
    return Slice(units, static_cast<std::size_t>(start),
                 static_cast<std::size_t>(start) + static_cast<std::size_t>(length));
}

std::string Remove(std::string_view text, int start) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, 0, "startIndex");
    return Slice(units, 0, static_cast<std::size_t>(start));
}

// Both cuts snap back, so a pair is removed or kept whole. In "a😀b", removing 1 unit at 2 gives
// "ab", while removing 1 unit at 1 changes nothing.
std::string Remove(std::string_view text, int start, int count) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, count, "count");
    return Slice(units, 0, static_cast<std::size_t>(start)) +
           Slice(units, static_cast<std::size_t>(start) + static_cast<std::size_t>(count),
                 units.size());
}

// An index equal to the length appends. One snapped position serves both halves, so no unit is
// lost or doubled.
std::string Insert(std::string_view text, int index, std::string_view value) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, index, 0, "startIndex");
    std::size_t at = Snap(units, static_cast<std::size_t>(index));
    return Utf::ToUtf8(U16View(units).substr(0, at)) + Utf::Sanitize(value) +
           Utf::ToUtf8(U16View(units).substr(at));
}

// Width counts UTF-16 units, and a pad of 0x10000 or more counts as two. Text already at or past
// the width gets no padding; "7" at width 3 with '0' gives "007".
std::string PadLeft(std::string_view text, int width, char32_t pad) {
    if (width < 0) {
        ThrowArgumentRange("totalWidth", "must not be negative");
    }
    std::string out;
    for (int i = Length(text); i < width; i += pad >= 0x10000 ? 2 : 1) {
        Utf::Append(out, pad);
    }
    return out + Utf::Sanitize(text);
}

std::string PadRight(std::string_view text, int width, char32_t pad) {
    if (width < 0) {
        ThrowArgumentRange("totalWidth", "must not be negative");
    }
    std::string out = Utf::Sanitize(text);
    for (int i = Length(text); i < width; i += pad >= 0x10000 ? 2 : 1) {
        Utf::Append(out, pad);
    }
    return out;
}

// Matches unit by unit, with no case folding or normalisation. An empty value is found at start,
// even when start is the text length.
int IndexOf(std::string_view text, std::string_view value, int start) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, 0, "startIndex");
    std::size_t at = units.find(Utf::ToUtf16(value), static_cast<std::size_t>(start));
    return at == U16::npos ? -1 : static_cast<int>(at);
}

// Start is the last position where a match may begin, and -1 means search from the end. For "abc"
// in "abcabc", start 2 gives 0 and start 3 gives 3.
int LastIndexOf(std::string_view text, std::string_view value, int start) {
    U16 units = Utf::ToUtf16(text);
    if (start < -1 || (start >= 0 && static_cast<std::size_t>(start) > units.size())) {
        ThrowArgumentRange("startIndex");
    }
    std::size_t at =
        units.rfind(Utf::ToUtf16(value), start < 0 ? U16::npos : static_cast<std::size_t>(start));
    return at == U16::npos ? -1 : static_cast<int>(at);
}

int IndexOfAny(std::string_view text, std::string_view chars, int start) {
    U16 units = Utf::ToUtf16(text);
    CheckRange(units, start, 0, "startIndex");
    std::size_t at = units.find_first_of(Utf::ToUtf16(chars), static_cast<std::size_t>(start));
    return at == U16::npos ? -1 : static_cast<int>(at);
}

int LastIndexOfAny(std::string_view text, std::string_view chars, int start) {
    U16 units = Utf::ToUtf16(text);
    // Start names a unit to examine, so it must lie below the length. The max with 1 still lets 0
    // through for empty text, which then gives -1.
    if (start < -1 ||
        (start >= 0 && static_cast<std::size_t>(start) >= std::max<std::size_t>(units.size(), 1))) {
        ThrowArgumentRange("startIndex");
    }
    std::size_t at = units.find_last_of(Utf::ToUtf16(chars),
                                        start < 0 ? U16::npos : static_cast<std::size_t>(start));
    return at == U16::npos ? -1 : static_cast<int>(at);
}

bool Contains(std::string_view text, std::string_view value) {
    return Utf::ToUtf16(text).find(Utf::ToUtf16(value)) != U16::npos;
}

bool StartsWith(std::string_view text, std::string_view value) {
    return Utf::ToUtf16(text).starts_with(Utf::ToUtf16(value));
}

bool EndsWith(std::string_view text, std::string_view value) {
    return Utf::ToUtf16(text).ends_with(Utf::ToUtf16(value));
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, [](UChar* dest, int32_t capacity, const UChar* src, int32_t length,
                            UErrorCode* status) {
        // The empty locale name asks for the root rules, so 'i' becomes 'I' even on a Turkish
        // device.
        return u_strToUpper(dest, capacity, src, length, "", status);
    });
}

std::string ToLower(std::string_view text) {
    return MapCase(text, [](UChar* dest, int32_t capacity, const UChar* src, int32_t length,
                            UErrorCode* status) {
        return u_strToLower(dest, capacity, src, length, "", status);
    });
}

std::string Trim(std::string_view text) {
    return TrimWith(text, {}, true, true);
}
std::string Trim(std::string_view text, std::string_view chars) {
    return TrimWith(text, chars, true, true);
}
std::string TrimStart(std::string_view text, std::string_view chars) {
    return TrimWith(text, chars, true, false);
}
std::string TrimEnd(std::string_view text, std::string_view chars) {
    return TrimWith(text, chars, false, true);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               SplitOptions options, int count) {
    U16 set = Utf::ToUtf16(separators);
    return SplitWith(Utf::ToUtf16(text), options, count, [&](U16View units, std::size_t at) {
        char16_t c = units[at];
        // With no separators given, white space splits the text. A hit is one unit long, so two
        // separators in a row leave an empty piece between them.
        bool hit = set.empty() ? IsWhite(c) : set.find(c) != U16::npos;
        return hit ? std::size_t{1} : std::size_t{0};
    });
}

std::vector<std::string> Split(std::string_view text, std::span<const std::string> separators,
                               SplitOptions options, int count) {
    std::vector<U16> set;
    for (const std::string& separator : separators) {
        // An empty separator would match with length 0, which SplitWith reads as no match, so it
        // is left out. If none remain, the white space split takes over.
        if (!separator.empty()) {
            set.push_back(Utf::ToUtf16(separator));
        }
    }
    if (set.empty()) {
        return Split(text, std::string_view(), options, count);
    }
    return SplitWith(Utf::ToUtf16(text), options, count, [&](U16View units, std::size_t at) {
        std::size_t best = 0;
        for (const U16& separator : set) {
            if (units.substr(at).starts_with(separator)) {
                // The longest separator matching at this position wins, whatever the list order:
                // "xaby" split by "a" and "ab" gives "x" and "y".
                best = std::max(best, separator.size());
            }
        }
        return best;
    });
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty needle would be found at every position without moving at forward, and the loop
    // below would not end.
    if (from.empty()) {
        ThrowArgument("oldValue", "must not be empty");
    }
    U16 units = Utf::ToUtf16(text);
    U16 needle = Utf::ToUtf16(from);
    U16 replacement = Utf::ToUtf16(to);
    U16 out;
    std::size_t at = 0;
    // The search resumes after the match in the source, so matches do not overlap and replacements
    // are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t hit; (hit = units.find(needle, at)) != U16::npos; at = hit + needle.size()) {
        out.append(units, at, hit - at);
        out += replacement;
    }
    out.append(units, at);
    return Utf::ToUtf8(out);
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

// Compares units rather than UTF-8 bytes because the orders differ: U+1F600 starts with unit
// 0xD83D and sorts before U+FFFD, while its bytes sort after.
int CompareOrdinal(std::string_view a, std::string_view b) {
    U16 left = Utf::ToUtf16(a);
    U16 right = Utf::ToUtf16(b);
    int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int Compare(std::string_view a, std::string_view b, bool ignoreCase) {
    // The collator is opened for each call, and the smart pointer closes it on return or when a
    // conversion throws.
    std::unique_ptr<UCollator, decltype(&ucol_close)> collator(OpenCollator(ignoreCase),
                                                               &ucol_close);
    U16 left = Utf::ToUtf16(a);
    U16 right = Utf::ToUtf16(b);
    UCollationResult order =
        ucol_strcoll(collator.get(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                     static_cast<int32_t>(right.size()));
    return order == UCOL_LESS ? -1 : (order == UCOL_GREATER ? 1 : 0);
}

std::string Normalize(std::string_view text, NormalizationForm form) {
    U16 source = StrictUtf16(text);
    const UNormalizer2* normalizer = Normalizer(form);
    UErrorCode status = U_ZERO_ERROR;
    // The first call has no buffer and only measures. It normally reports a buffer overflow, so
    // status is reset before the second call writes the text.
    int32_t length = unorm2_normalize(normalizer, source.data(),
                                      static_cast<int32_t>(source.size()), nullptr, 0, &status);
    U16 result(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    unorm2_normalize(normalizer, source.data(), static_cast<int32_t>(source.size()), result.data(),
                     length, &status);
    // The buffer has no room for a terminator, which ICU reports as a warning; U_FAILURE does not
    // count warnings.
    if (U_FAILURE(status)) {
        Throw(ErrorKind::Argument, "text cannot be normalised");
    }
    return Utf::ToUtf8(result);
}

bool IsNormalized(std::string_view text, NormalizationForm form) {
    U16 source = StrictUtf16(text);
    UErrorCode status = U_ZERO_ERROR;
    UBool normal = unorm2_isNormalized(Normalizer(form), source.data(),
                                       static_cast<int32_t>(source.size()), &status);
    // An ICU error reads as not normalised, but malformed UTF-8 or an unavailable normaliser still
    // throws.
    return U_SUCCESS(status) && normal;
}

}  // namespace Orrin::Strings
