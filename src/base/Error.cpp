/*
 * Builds and throws this namespace's exceptions. The `Error` constructor puts the kind's name
 * before the message to form the text that `what()` returns, and the `Throw...` helpers word a
 * message for their case and pass it on with the matching kind.
 */
#include "base/Error.h"

#include <fmt/format.h>

namespace Orrin {

std::string_view ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Argument:
            return "ArgumentError";
        case ErrorKind::ArgumentNull:
            return "ArgumentNullError";
        case ErrorKind::ArgumentRange:
            return "ArgumentRangeError";
        case ErrorKind::IndexRange:
            return "IndexRangeError";
        case ErrorKind::InvalidOperation:
            return "InvalidOperation";
        case ErrorKind::InvalidCast:
            return "InvalidCast";
        case ErrorKind::MissingObject:
            return "MissingObject";
        case ErrorKind::DivideByZero:
            return "DivideByZero";
        case ErrorKind::Overflow:
            return "Overflow";
        case ErrorKind::Format:
            return "FormatError";
        case ErrorKind::IO:
            return "IOError";
        case ErrorKind::NotSupported:
            return "NotSupported";
        case ErrorKind::Script:
            return "ScriptError";
    }
    // Reached only by a value that is no enumerator, such as a cast integer, since the switch
    // covers them all.
    return "Error";
}

// The base holds the joined text and `m_message` the bare one: `Format` with "bad digit" gives
// "FormatError: bad digit" from `what()`.
Error::Error(ErrorKind kind, const std::string& message)
    : std::runtime_error(fmt::format("{}: {}", ErrorKindName(kind), message)),
      m_kind(kind),
      m_message(message) {}

std::string Error::Describe() const {
    return what();
}

void Throw(ErrorKind kind, const std::string& message) {
    throw Error(kind, message);
}

void ThrowArgument(std::string_view parameter, std::string_view problem) {
    throw Error(ErrorKind::Argument, fmt::format("{} (parameter '{}')", problem, parameter));
}

void ThrowArgumentNull(std::string_view parameter) {
    throw Error(ErrorKind::ArgumentNull,
                fmt::format("value cannot be null (parameter '{}')", parameter));
}

// An empty `problem`, the default, reads as "out of range".
void ThrowArgumentRange(std::string_view parameter, std::string_view problem) {
    throw Error(
        ErrorKind::ArgumentRange,
        fmt::format("{} (parameter '{}')",
                    problem.empty() ? std::string_view("out of range") : problem, parameter));
}

// `count` is the size, so the text shows the last valid index: index 5 of 3 gives "index 5 is
// outside 0 to 2".
void ThrowIndex(long long index, long long count) {
    throw Error(ErrorKind::IndexRange,
                fmt::format("index {} is outside 0 to {}", index, count - 1));
}

// For an `Error` this text already starts with the kind; other exceptions give theirs unchanged.
std::string DescribeException(const std::exception& error) {
    return error.what();
}

}  // namespace Orrin
