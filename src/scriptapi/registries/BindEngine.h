#pragma once
// The registration functions of the host's classes under Orrin: objects and components, scene
// objects and transforms, the platform's services, the math records and the renderer's classes,
// in the order the binding pass runs them: every bound base before its subclasses.
#include <vector>

struct lua_State;

namespace Dorva {

class BindEngine {
public:
    static constexpr int kNumber = 0;
    /// A new list on every call, always the same functions in the same order.
    static std::vector<void (*)(lua_State*)> GetBindList();
};

}  // namespace Dorva
