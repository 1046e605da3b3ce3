/*
 * Keeps one table of 32 layer names in Services, which Define writes and both lookups read, with
 * an empty string marking an unnamed layer.
 */
#include "host/object/Layers.h"

#include "base/Error.h"
#include "base/Services.h"

#include <array>

namespace Orrin {

namespace {
struct LayerTable {
    std::array<std::string, 32> names = {"Default"};
};
}  // namespace

void Layers::Define(int number, std::string name) {
    if (number < 0 || number > 31) {
        ThrowArgumentRange("number", "a layer is 0 to 31");
    }
    auto& table = Services::Get<LayerTable>();
    // Clearing must come before the store below, or it would wipe the new entry too. It keeps a
    // non-empty name on one layer at most.
    for (std::string& each : table.names) {
        if (each == name) {
            each.clear();
        }
    }
    table.names[static_cast<std::size_t>(number)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // An empty string would otherwise match the first unnamed layer.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Services::Get<LayerTable>().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Layers::LayerToName(int number) {
    if (number < 0 || number > 31) {
        return {};
    }
    return Services::Get<LayerTable>().names[static_cast<std::size_t>(number)];
}

}  // namespace Orrin
