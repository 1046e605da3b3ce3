/*
 * Builds the output in one left-to-right pass over the format text. FormatText copies literal
 * characters straight through, reads each placeholder's index, width and format in that order,
 * asks ValueText for the argument's text and pads it. ValueText chooses the conversion by the
 * value's kind and hands the format on to NumberText or to a Formattable. An error throws at once,
 * so the caller gets no partial text.
 */
#include "base/text/CompositeFormat.h"

#include "base/Error.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace Orrin {

namespace {

// Index and width both saturate here while their digits are read, so a long run of digits cannot
// overflow the counter.
constexpr int MaxWidth = 1000000;

[[noreturn]] void Malformed(std::string_view format, std::size_t at, std::string_view problem) {
    Throw(ErrorKind::Format,
          fmt::format("format text \"{}\": {} at position {}", format, problem, at));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string ValueText(const Value& value, std::string_view format) {
    switch (value.kind()) {
        case ValueKind::Nil:
            return {};
        case ValueKind::Bool:
            return value.AsBool() ? "True" : "False";
        case ValueKind::Int32:
            return NumberText::Format(value.As<std::int32_t>(), format);
        case ValueKind::Int64:
            return NumberText::Format(value.As<std::int64_t>(), format);
        case ValueKind::Float:
            return NumberText::Format(value.As<float>(), format);
        case ValueKind::Double:
            return NumberText::Format(value.As<double>(), format);
        case ValueKind::String:
            return value.AsString();
        case ValueKind::Boxed: {
            const auto& boxed = value.AsBoxed();
            // The test is made at run time; a boxed value without a text form of its own shows its
            // type name.
            if (auto* formattable = dynamic_cast<const Formattable*>(boxed.get())) {
                return formattable->ToText(format);
            }
            return std::string(boxed->TypeName());
        }
        default:
            return value.Describe();
    }
}

std::string FormatText(std::string_view format, std::span<const Value> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            // A '}' seen here lies outside any placeholder, since the code below consumes the
            // brace that closes one.
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format, i, "a '}' with no '{'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Remembers the opening brace for error messages while `i` moves on.
        std::size_t open = i++;
        if (i >= n || !IsDigit(format[i])) {
            Malformed(format, open, "a placeholder without an index");
        }
        long long index = 0;
        while (i < n && IsDigit(format[i])) {
            index = std::min<long long>(index * 10 + (format[i] - '0'), MaxWidth);
            ++i;
        }
        while (i < n && format[i] == ' ') {
            ++i;
        }
        long long width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') {
                ++i;
            }
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) {
                Malformed(format, open, "a width that is not a number");
            }
            while (i < n && IsDigit(format[i])) {
                width = std::min<long long>(width * 10 + (format[i] - '0'), MaxWidth);
                ++i;
            }
            if (width >= MaxWidth) {
                Malformed(format, open, "a width of a million or more");
            }
            while (i < n && format[i] == ' ') {
                ++i;
            }
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                // A format cannot hold braces: its first '}' ends the placeholder. So "{0:}}}" is
                // an empty format followed by an escaped "}".
                if (format[i] == '{') {
                    Malformed(format, i, "a '{' inside a placeholder's format");
                }
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') {
            Malformed(format, open, "an unclosed placeholder");
        }
        ++i;
        // Checked after the whole placeholder is read, so malformed syntax is reported ahead of a
        // missing argument.
        if (index >= static_cast<long long>(args.size())) {
            Throw(ErrorKind::Format,
                  fmt::format("format text \"{}\": placeholder {{{}}} at position {} has no "
                              "argument ({} given)",
                              format, index, open, args.size()));
        }
        std::string text = ValueText(args[static_cast<std::size_t>(index)], itemFormat);
        // The width is below a million here, so the cast loses nothing. Text longer than the width
        // gives a negative pad and is written uncut. With 42, "{0,5}" puts three spaces before it
        // and "{0,-5}" three after.
        int pad = static_cast<int>(width) - Strings::Length(text);
        if (pad > 0 && !left) {
            out.append(static_cast<std::size_t>(pad), ' ');
        }
        out += text;
        if (pad > 0 && left) {
            out.append(static_cast<std::size_t>(pad), ' ');
        }
    }
    return out;
}

}  // namespace Orrin
