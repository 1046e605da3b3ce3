/*
 * Translates between layer names and numbers through one table of 32 names held by Services, which
 * SetNames updates and the lookups scan.
 */
#include "host/object/LayerMask.h"

#include "base/Services.h"

#include <array>

namespace Orrin {

namespace {
struct LayerNames {
    std::array<std::string, 32> names;
    LayerNames() {
        names[0] = "Default";
        names[5] = "UI";
    }
};
LayerNames& Names() {
    return Services::Get<LayerNames>();
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // unnamed layer.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names().names;
    for (int i = 0; i < 32; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names().names[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" at layers 0 and 5 give 1 + 32 = 33. The shift is unsigned so that
            // layer 31 fits.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetNames(const std::map<int, std::string>& names) {
    LayerNames& state = Names();
    for (const auto& [layer, name] : names) {
        if (layer >= 0 && layer < 32) {
            // Layers absent from the map keep their current names.
            state.names[layer] = name;
        }
    }
}

}  // namespace Orrin
