#pragma once
// The registration functions of the UI toolkit and its pointer events, in the order the binding
// pass runs them: every bound base before its subclasses.
#include <vector>

struct lua_State;

namespace Dorva {

class BindEngineUI {
public:
    static constexpr int kNumber = 1;
    /// A new list on every call, always the same functions in the same order.
    static std::vector<void (*)(lua_State*)> GetBindList();
};

}  // namespace Dorva
