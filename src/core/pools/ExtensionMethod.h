#pragma once
// Case changes of the first character of a text; the rest is kept as it is.
#include <string>
#include <string_view>

namespace Dorva {

class ExtensionMethod {
public:
    static std::string ToUpperFirst(std::string_view text);
    static std::string ToLowerFirst(std::string_view text);
};

}  // namespace Dorva
