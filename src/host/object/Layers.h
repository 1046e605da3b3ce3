#pragma once
// The named layers of the running host: up to 32, numbered 0 to 31. "Default" is layer 0 unless
// the game names layer 0 otherwise; the game's own names come from its settings at start.
#include <string>
#include <string_view>

namespace Orrin {

class Layers {
public:
    /// Names layer `number` (0 to 31; anything else throws). A name given to another number
    /// before leaves that number unnamed.
    static void Define(int number, std::string name);
    /// The number of a named layer, or -1 for a name the host does not know.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or empty for an unnamed one or a number outside 0 to 31.
    static std::string LayerToName(int number);
};

}  // namespace Orrin
