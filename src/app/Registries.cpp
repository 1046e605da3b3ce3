#include "app/Registries.h"

namespace Dorva {

std::vector<Lua::Registry> ScriptRegistries() {
    return {};
}

}  // namespace Dorva
