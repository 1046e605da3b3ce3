#pragma once
// The renderer's registration functions in the order a registry runs them: every bound base
// before its subclasses. The object model's classes (object, component, behaviour, transform)
// must be registered before these.
#include <vector>

struct lua_State;

namespace Dorva {

/// A new list on every call, always the same functions in the same order.
std::vector<void (*)(lua_State*)> RenderBindList();

}  // namespace Dorva
