#pragma once
// The value forms scripts hold vectors, quaternions, colours and rectangles in:
// `Orrin.Vector3(x, y, z)` with fields, methods and operators.
struct lua_State;

namespace Lua {

void BindValueForms(lua_State* state);
/// The live handles of native lists and maps (`Orrin.ValueList`, `Orrin.ValueMap`).
void BindContainers(lua_State* state);

}  // namespace Lua
