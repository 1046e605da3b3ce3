#pragma once
// Text helpers of the bracket-code parser.
#include <optional>
#include <string>

namespace Dorva {

class Ext {
public:
    /// With `inclusive`, the characters from `indexStart` up to `indexEnd`; otherwise those
    /// strictly between. Positions are clamped to the text; none for no text.
    static std::optional<std::string> Extract(const std::optional<std::string>& str, int indexStart,
                                              int indexEnd, bool inclusive);
};

}  // namespace Dorva
