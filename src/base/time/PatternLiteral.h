#pragma once
// The literal parts of date and time span patterns: text in single or double quotes, and one
// character after '\'. Shared by both pattern writers so they quote alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace Orrin {

/// When `format[i]` opens a literal, appends it to `out`, moves `i` past it and returns true.
/// Throws `Format` for an unclosed quote or a '\' at the end; `what` names the pattern's kind.
bool AppendPatternLiteral(std::string_view format, std::size_t& i, std::string& out,
                          std::string_view what);

}  // namespace Orrin
