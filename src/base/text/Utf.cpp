/*
 * Walks UTF-8 one code point at a time to convert, check or measure it. The functions that read
 * UTF-8 go through `Decode`, so they agree on where a malformed sequence ends and how many units
 * it counts. `Decode` moves forward by at least one byte on every path, which is what ends their
 * loops.
 */
#include "base/text/Utf.h"

namespace Orrin::Utf {

// `pos` must be below `text.size()`, as the lead byte is read unchecked. Bytes E2 82 AC give 0x02,
// then 0x82, then 0x20AC.
char32_t Decode(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // C0 and C1 could only begin overlong forms, and leads from F5 up would exceed U+10FFFF, so
    // they fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: E2 41
        // gives U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone can't: E0 80 80 is overlong, ED A0 80 is U+D800 and F4 90
    // 80 80 is 0x110000.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += extra + 1;
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Replacement;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void Append(std::u16string& out, char32_t c) {
    if (c > 0x10FFFF) {
        c = Replacement;
    }
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 leaves 0xF600: the upper bits 0x3D give D83D, the low ten 0x200 give DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        Append(out, Decode(text, pos));
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Append(out, c);  // a lone half becomes U+FFFD here
    }
    return out;
}

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        // A U+FFFD really present in the text takes three bytes; only a one-byte step marks an
        // error.
        if (Decode(text, pos) == Replacement && pos - start == 1 &&
            static_cast<unsigned char>(text[start]) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    if (IsValid(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) {
        Append(out, Decode(text, pos));
    }
    return out;
}

std::size_t Length16(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        count += Decode(text, pos) >= 0x10000 ? 2 : 1;
    }
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (units == index) {
            return pos;
        }
        std::size_t start = pos;
        std::size_t width = Decode(text, pos) >= 0x10000 ? 2 : 1;
        // With a pair at units 1 and 2, index 2 gives the same offset as index 1.
        if (units + width > index) {
            return start;  // inside a pair: keep the pair whole
        }
        units += width;
    }
    // The end itself is a valid position, so index 0 of empty text gives 0.
    return units == index ? text.size() : std::string_view::npos;
}

std::size_t Index16(std::string_view text, std::size_t offset) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size() && pos < offset;) {
        units += Decode(text, pos) >= 0x10000 ? 2 : 1;
    }
    return units;
}

}  // namespace Orrin::Utf
