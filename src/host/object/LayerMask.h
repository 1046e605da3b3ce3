#pragma once
// Layer names: the game names its layers (0 to 31) and code finds them by name. Layer 0 is
// "Default" and layer 5 "UI" unless the game names them otherwise.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace Orrin {

class LayerMask {
public:
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty for an unnamed one or one outside 0 to 31.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names layers for the game; numbers outside 0 to 31 are ignored.
    static void SetNames(const std::map<int, std::string>& names);
};

}  // namespace Orrin
