#pragma once
// The toolkit's and the text library's classes that the engine's registry lists with the
// renderer's: canvases, canvas groups, the rect-transform utility and the rectangle offset
// (the layout groups' padding), fonts, the text enumerations, the flat box collider that the
// 2D raycaster finds, and the on-screen keyboard's types. The renderer's classes and the
// behaviour must be registered before these.
#include <vector>

struct lua_State;

namespace Dorva {

/// A new list on every call, always the same functions in the same order.
std::vector<void (*)(lua_State*)> EngineListedUIBindList();

}  // namespace Dorva
