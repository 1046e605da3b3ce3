#pragma once
// A registry that binds nothing: its list is always empty, and it shifts no progress value.
#include <vector>

struct lua_State;

namespace Dorva {

class BindAds {
public:
    static constexpr int kNumber = 2;
    /// A new list on every call, always the same functions in the same order.
    static std::vector<void (*)(lua_State*)> GetBindList();
};

}  // namespace Dorva
