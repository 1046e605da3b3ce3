/*
 * Gives the client its script binding registries by forwarding to BindRegistries.
 */
#include "app/Registries.h"

#include "scriptapi/registries/Registries.h"

namespace Dorva {

std::vector<Lua::Registry> ScriptRegistries() {
    return BindRegistries();
}

}  // namespace Dorva
