#pragma once
// The named sorting layers of the running host, drawn in the order they were defined. "Default"
// always exists with id 0; other ids are given in order of definition and never change. A name
// that is not defined has id 0 for lookups, as a renderer on it sorts with "Default".
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class SortingLayer {
public:
    /// Replaces the order of the layers; names not seen before are given new ids. "Default"
    /// goes where the list puts it, or first when it is missing.
    static void Define(const std::vector<std::string>& namesInOrder);
    static int NameToID(std::string_view name);
    /// The name of an id, empty for an unknown one.
    static std::string IDToName(int id);
    /// The drawing position of a layer: lower is drawn first. 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);
    /// Changes whenever the order is defined anew, for those who keep layer values.
    static unsigned version() { return s_version; }

private:
    static inline unsigned s_version = 1;
};

}  // namespace Orrin
