#pragma once
// The text of authored files: JSON turned into `Value` trees and back.
//
// Numbers read as 32-bit integers when they fit, else 64-bit ones, and as doubles when they
// have a fraction or an exponent. Objects read as ordered maps, arrays as lists. Written text
// is indented by two spaces, with short lists of numbers on one line, so that files diff well.
#include "base/Value.h"

#include <string>
#include <string_view>

namespace Orrin {

/// Nesting deeper than this is refused rather than walked.
inline constexpr int kAuthoredDepthLimit = 256;

/// Throws `Format` with one line: "file: line L, column C: what was expected".
Value ParseAuthored(std::string_view text, std::string_view file);

/// JSON text of a tree of maps, lists, numbers, text, booleans and nulls; vectors and colours
/// become lists of numbers. Non-finite numbers, objects and script values become null.
std::string WriteAuthored(const Value& value);

}  // namespace Orrin
