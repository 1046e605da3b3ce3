#pragma once
#include <exception>
#include <string>

namespace Orrin {

/// The full name of an exception's type, namespaces joined by '.': "std.out_of_range", and
/// "Orrin.ArgumentError" for an `Error` of that kind.
std::string ExceptionTypeName(const std::exception& error);

}  // namespace Orrin
