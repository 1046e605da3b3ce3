#pragma once
// Failures are exceptions. Each carries a kind, so that a script sees "Kind: message" and a
// caller can tell an expected failure (a file that is missing) from a broken contract.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orrin {

enum class ErrorKind {
    Argument,          // a value that the operation cannot take
    ArgumentNull,      // a required value that is absent
    ArgumentRange,     // a number outside what the operation takes
    IndexRange,        // an index past the end of a container
    InvalidOperation,  // the object is not in a state that allows the call
    InvalidCast,       // a value of another type than the one asked for
    MissingObject,     // a handle whose object was destroyed, or never was
    DivideByZero,
    Overflow,
    Format,  // malformed text: a number, a template, a markup
    IO,      // a file or a peer failed
    NotSupported,
    Script,  // an error raised by a script
};

/// The name under which a kind is rendered: "ArgumentError", "MissingObject" and so on.
std::string_view ErrorKindName(ErrorKind kind);

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message);

    ErrorKind kind() const { return m_kind; }
    /// The message alone, without the kind.
    const std::string& message() const { return m_message; }
    /// "Kind: message", as logs and scripts show it.
    std::string Describe() const;

private:
    ErrorKind m_kind;
    std::string m_message;
};

[[noreturn]] void Throw(ErrorKind kind, const std::string& message);
/// An argument error that names the parameter, as codecs report misuse of their inputs.
[[noreturn]] void ThrowArgument(std::string_view parameter, std::string_view problem);
[[noreturn]] void ThrowArgumentNull(std::string_view parameter);
[[noreturn]] void ThrowArgumentRange(std::string_view parameter, std::string_view problem = {});
[[noreturn]] void ThrowIndex(long long index, long long count);

/// Renders any exception as one line, for logs and for script errors.
std::string DescribeException(const std::exception& error);

}  // namespace Orrin
