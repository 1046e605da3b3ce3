#pragma once
// Composite formatting: "{index[,width][:format]}" placeholders filled from a list of values, as
// scripts and localised texts write them. "{{" and "}}" stand for single braces. A negative width
// aligns left; widths count 16-bit units. Numbers take the formats of NumberText; a native value
// that implements `Formattable` takes its own; other values ignore the format.
//
// Malformed text, or an index past the arguments, throws `Format` naming the position.
#include "base/Value.h"

#include <span>
#include <string>
#include <string_view>

namespace Orrin {

/// A native value with a text form of its own (dates, time spans).
class Formattable {
public:
    virtual ~Formattable() = default;
    /// The text for `format`; empty `format` gives the default text. Throws `Format` on a
    /// format it does not take.
    virtual std::string ToText(std::string_view format) const = 0;
};

/// The text of one value as a placeholder shows it: nil is empty, booleans "True" and "False".
std::string ValueText(const Value& value, std::string_view format = {});

std::string FormatText(std::string_view format, std::span<const Value> args);

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
    const Value values[] = {Value(args)..., Value()};
    return FormatText(format, std::span<const Value>(values, sizeof...(A)));
}

}  // namespace Orrin
