#include "core/codecs/JSONDecoder.h"

#include "base/Error.h"
#include "base/text/Utf.h"

#include <fmt/format.h>

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace Dorva {

using Orrin::Value;

namespace {

constexpr double FloatLimit = 3.4028234663852886e38;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// ASCII blanks accepted around the digits of a \u escape.
bool IsAsciiBlank(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
    constexpr std::size_t Shown = 40;
    Orrin::Throw(Orrin::ErrorKind::Format,
                 fmt::format("malformed {} '{}'", what, text.substr(0, Shown)));
}

// Parses a whole text as a double in the C locale, giving infinity or zero out of range as the
// usual decimal conversion does. Returns false when the text is not a number.
bool ParseDouble(std::string_view text, double& result) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (end != text.data() + text.size()) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        static const locale_t s_c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        std::string copy(text);
        result = strtod_l(copy.c_str(), nullptr, s_c);
        return true;
    }
    return error == std::errc();
}

}  // namespace

bool JSONDecoder::IsWhiteSpace(char32_t c) {
    if (c < 0x80) {
        return c == ' ' || (c >= 0x09 && c <= 0x0D);
    }
    return c == 0x00A0 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

Value JSONDecoder::Decode(std::string_view text, const JSON::Reviver& reviver) {
    JSONDecoder decoder(text, reviver);
    Value value = decoder.ParseValue(0);
    if (reviver) {
        value = reviver(std::string(), value);
    }
    return value;
}

char32_t JSONDecoder::DecodeAt(std::size_t& pos) const {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(m_text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || pos + extra >= m_text.size()) {
        // ASCII, a stray continuation byte, or a sequence cut by the end: one byte, one char.
        ++pos;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

char32_t JSONDecoder::Next(bool skipWhiteSpace) {
    for (;;) {
        m_previous = m_pos;
        if (m_pos >= m_text.size()) {
            return End;
        }
        unsigned char b = static_cast<unsigned char>(m_text[m_pos]);
        char32_t c;
        if (b < 0x80) {
            ++m_pos;
            c = b;
        } else {
            c = DecodeAt(m_pos);
        }
        if (!skipWhiteSpace || !IsWhiteSpace(c)) {
            return c;
        }
    }
}

void JSONDecoder::CheckDepth(int depth) const {
    if (depth >= JSON::MaxDepth) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("JSON text nests deeper than {} levels", JSON::MaxDepth));
    }
}

Value JSONDecoder::ParseValue(int depth) {
    char32_t c = Next(true);
    switch (c) {
        case '"': {
            std::string text;
            return ParseString(text) ? Value(std::move(text)) : Value();
        }
        case '-':
        case '.':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return ParseNumber(c);
        case '[':
            return ParseArray(depth + 1);
        case '{':
            return ParseObject(depth + 1);
        case 't':
            return ParseWord("rue", Value(true));
        case 'f':
            return ParseWord("alse", Value(false));
        case 'n':
            return ParseWord("ull", Value());
        default:
            return Value();
    }
}

Value JSONDecoder::ParseWord(std::string_view rest, Value value) {
    if (m_text.substr(m_pos, rest.size()) == rest) {
        m_pos += rest.size();
        return value;
    }
    return Value();
}

Value JSONDecoder::ParseObject(int depth) {
    CheckDepth(depth);
    auto map = std::make_shared<Orrin::ValueMap>();
    std::string key;
    for (;;) {
        switch (Next(true)) {
            case '"': {
                key.clear();
                if (!ParseString(key) || Next(true) != ':') {
                    return Value();
                }
                Value value = ParseValue(depth);
                if (m_reviver) {
                    value = m_reviver(key, value);
                }
                map->Set(Value(std::move(key)), std::move(value));
                break;
            }
            case ',':
                break;
            case '}':
                return Value(std::move(map));
            default:
                return Value();
        }
    }
}

Value JSONDecoder::ParseArray(int depth) {
    CheckDepth(depth);
    auto list = std::make_shared<Orrin::ValueList>();
    for (;;) {
        switch (Next(true)) {
            case End:
                return Value();
            case ',':
                break;
            case ']':
                return Value(std::move(list));
            default: {
                StepBack();
                Value value = ParseValue(depth);
                if (m_reviver) {
                    value = m_reviver(std::to_string(list->Count()), value);
                }
                list->Add(std::move(value));
            }
        }
    }
}

bool JSONDecoder::ParseString(std::string& out) {
    const char* data = m_text.data();
    const std::size_t size = m_text.size();
    for (;;) {
        std::size_t run = m_pos;
        while (run < size && data[run] != '"' && data[run] != '\\') {
            ++run;
        }
        out.append(data + m_pos, run - m_pos);
        m_pos = run;
        if (m_pos >= size) {
            return false;
        }
        if (data[m_pos++] == '"') {
            return true;
        }
        if (m_pos >= size) {
            return false;
        }
        char32_t escaped = Next(false);
        switch (escaped) {
            case '"':
            case '/':
            case '\\':
                out += static_cast<char>(escaped);
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                if (!ParseUnicodeEscape(out)) {
                    return false;
                }
                break;
            default:
                break;  // an unknown escape drops both characters
        }
    }
}

bool JSONDecoder::ParseUnicodeEscape(std::string& out) {
    // Reads the four characters after "\u" as one UTF-16 code unit. Returns -1 when fewer than
    // four remain; throws when they are not a hexadecimal number.
    auto readUnit = [this](bool throwOnBad) -> long {
        char32_t digits[4];
        std::size_t start = m_pos;
        for (char32_t& d : digits) {
            d = Next(false);
            if (d == End) {
                m_pos = start;
                return -1;
            }
        }
        int first = 0;
        int last = 4;
        while (first < last && IsAsciiBlank(digits[first])) {
            ++first;
        }
        while (last > first && IsAsciiBlank(digits[last - 1])) {
            --last;
        }
        long unit = 0;
        for (int i = first; i < last; ++i) {
            char32_t d = digits[i];
            int v = IsDigit(d)               ? int(d - '0')
                    : (d >= 'a' && d <= 'f') ? int(d - 'a' + 10)
                    : (d >= 'A' && d <= 'F') ? int(d - 'A' + 10)
                                             : -1;
            if (v < 0) {
                first = last = 0;  // not hexadecimal
                break;
            }
            unit = unit * 16 + v;
        }
        if (first == last) {
            if (throwOnBad) {
                Malformed("escape", m_text.substr(start - 2, m_pos - start + 2));
            }
            m_pos = start;
            return -2;
        }
        return unit;
    };

    long unit = readUnit(true);
    if (unit < 0) {
        return false;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
        // A pair of escapes spells one character outside the basic plane.
        std::size_t mark = m_pos;
        m_pos += 2;
        long low = readUnit(false);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            Orrin::Utf::Append(
                out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
            return true;
        }
        m_pos = mark;
    }
    // A lone surrogate has no UTF-8 form.
    Orrin::Utf::Append(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : char32_t(unit));
    return true;
}

Value JSONDecoder::ParseNumber(char32_t first) {
    const std::size_t start = m_previous;
    bool real = false;  // a fraction or an exponent was seen

    auto exponent = [&] {
        char32_t sign = Next(false);
        if (sign == '+' || sign == '-') {
            Next(false);
        }
        real = true;
    };

    bool loop = true;
    if (first == '0') {
        char32_t c = Next(false);
        if (c == '.') {
            Next(false);
            real = true;
        } else if (c == 'e' || c == 'E') {
            exponent();
        } else {
            StepBack();
            return Value(std::int32_t(0));
        }
    } else if (first == '-') {
        if (Next(false) == '.') {
            Next(false);
            real = true;
        }
    } else if (first == '.') {
        Next(false);
        real = true;
    }
    while (loop) {
        char32_t c = Next(false);
        if (c == End || IsDigit(c)) {
            loop = c != End;
        } else if (c == '.') {
            Next(false);
            real = true;
        } else if (c == 'e' || c == 'E') {
            exponent();
        } else {
            StepBack();
            loop = false;
        }
    }

    std::string_view text = m_text.substr(start, m_pos - start);
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (real) {
        double d = 0;
        if (!ParseDouble(text, d)) {
            Malformed("number", text);
        }
        if (d >= -FloatLimit && d <= FloatLimit) {
            return Value(static_cast<float>(d));
        }
        return Value(d);
    }
    if (text[0] == '-') {
        std::int64_t n = 0;
        auto [at, error] = std::from_chars(begin, end, n);
        if (error != std::errc() || at != end) {
            Malformed("number", text);
        }
        if (n >= std::numeric_limits<std::int32_t>::min()) {
            return Value(static_cast<std::int32_t>(n));
        }
        return Value(n);
    }
    std::uint64_t n = 0;
    auto [at, error] = std::from_chars(begin, end, n);
    if (error != std::errc() || at != end) {
        Malformed("number", text);
    }
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Value(static_cast<std::int32_t>(n));
    }
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Value(static_cast<std::int64_t>(n));
    }
    return Value::Unsigned(n);
}

}  // namespace Dorva
