#pragma once
// The registration functions of the text-rendering library, in the order the binding pass runs
// them: every bound base before its subclasses.
#include <vector>

struct lua_State;

namespace Dorva {

class BindDll {
public:
    static constexpr int kNumber = 2;
    /// A new list on every call, always the same functions in the same order.
    static std::vector<void (*)(lua_State*)> GetBindList();
};

}  // namespace Dorva
