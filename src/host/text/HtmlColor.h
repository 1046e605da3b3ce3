#pragma once
// Colours written as in web pages: "#" with 3, 4, 6 or 8 hexadecimal digits, or a colour name.
#include "base/math/Color.h"

#include <string>
#include <string_view>

namespace Orrin::HtmlColor {

/// False, leaving `color` alone, for anything else. Names ignore case.
bool TryParse(std::string_view text, Color& color);
/// "RRGGBB" and "RRGGBBAA", upper case, without "#".
std::string ToStringRGB(Color color);
std::string ToStringRGBA(Color color);

}  // namespace Orrin::HtmlColor
