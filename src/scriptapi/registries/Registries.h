#pragma once
// The seven registries with their numbers, for the binding pass: it runs them by ascending
// number, and the lists joined in that order put every base before its subclasses.
#include <string_view>
#include <vector>

struct lua_State;

namespace Dorva {

struct Registry {
    std::string_view name;
    int number;
    std::vector<void (*)(lua_State*)> (*GetBindList)();
};

/// Every registry, in no particular order.
const std::vector<Registry>& Registries();

}  // namespace Dorva
