#pragma once
// The registration functions of the system's own classes and enumerations, the vendors' plugin
// classes and the library types, in the order the binding pass runs them: every bound base before
// its subclasses.
#include <vector>

struct lua_State;

namespace Dorva {

class BindCustom {
public:
    static constexpr int kNumber = 3;
    /// A new list on every call, always the same functions in the same order.
    static std::vector<void (*)(lua_State*)> GetBindList();
};

}  // namespace Dorva
