#pragma once
// What the number accessors share: reading and writing one placement value of a transform,
// and handing a failure back as `false` and its text.
#include "base/math/Vector.h"
#include "lua/Lua.h"

#include <exception>

namespace Orrin {
class Mortal;
class Transform;
}  // namespace Orrin
namespace Lua {
struct ClassInfo;
}

namespace Dorva::Placement {

enum class Value {
    Position,
    LocalPosition,
    EulerAngles,
    LocalEulerAngles,
    LocalScale,
    // Of rect transforms only:
    AnchoredPosition,
    AnchoredPosition3D,
    SizeDelta,
};

/// 2 for the flat rect values (`AnchoredPosition`, `SizeDelta`), 3 for the rest.
int Components(Value value);

/// The value; a rect value of a plain transform throws `InvalidCast`.
Orrin::Vector3 Read(const Orrin::Transform& transform, Value value);
/// Assigns the value (z is ignored for the flat ones); a rect value of a plain transform
/// throws `InvalidCast`.
void Write(Orrin::Transform& transform, Value value, Orrin::Vector3 v);

/// Pushes the first `count` numbers of `v`; returns `count`.
int Push(lua_State* state, Orrin::Vector3 v, int count = 3);
/// Reads arguments 2 to 4 as single-precision numbers; a missing one is a script error.
Orrin::Vector3 Check3(lua_State* state);
/// Reads arguments 2 and 3, and 4 when `count` is 3; z is 0 otherwise.
Orrin::Vector3 Check(lua_State* state, int count);
/// Pushes `false` and the failure's text; returns 2.
int Failed(lua_State* state, const std::exception& failure);

/// The object of argument 1, which must be a live object of `cls` or below. Throws for nil,
/// a destroyed object, a value of another kind and a class that is not bound.
Orrin::Mortal& Receiver(lua_State* state, const Lua::ClassInfo* cls);

}  // namespace Dorva::Placement
