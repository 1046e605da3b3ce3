#pragma once
// The seven registries with their numbers, for the binding pass: it runs them by ascending
// number, and the lists joined in that order put every base before its subclasses.
#include "lua/BindingPass.h"

#include <vector>

namespace Dorva {

/// Every registry, in no particular order.
std::vector<Lua::Registry> BindRegistries();

}  // namespace Dorva
