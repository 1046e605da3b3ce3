#pragma once
// The binding registries the client's script state is given, in one place.
#include "lua/BindingPass.h"

#include <vector>

namespace Dorva {

std::vector<Lua::Registry> ScriptRegistries();

}  // namespace Dorva
