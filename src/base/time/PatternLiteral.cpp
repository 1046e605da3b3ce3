/*
 * Copies one quoted or escaped piece of a pattern to the output, for writers that try it at each
 * position before looking at letters.
 */
#include "base/time/PatternLiteral.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Orrin {

bool AppendPatternLiteral(std::string_view format, std::size_t& i, std::string& out,
                          std::string_view what) {
    char c = format[i];
    if (c == '\\') {
        if (i + 1 >= format.size()) {
            Throw(ErrorKind::Format,
                  fmt::format("{} format \"{}\": a '\\' at the end", what, format));
        }
        out += format[i + 1];
        i += 2;
        return true;
    }
    if (c != '\'' && c != '"') {
        return false;
    }
    // Only the same quote closes the literal; the other kind and a '\' inside are copied as they
    // are.
    std::size_t close = format.find(c, i + 1);
    if (close == std::string_view::npos) {
        Throw(ErrorKind::Format, fmt::format("{} format \"{}\": an unclosed quote", what, format));
    }
    out.append(format.substr(i + 1, close - i - 1));
    i = close + 1;
    return true;
}

}  // namespace Orrin
