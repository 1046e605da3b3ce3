#pragma once
// What the number accessors share: reading and writing one placement value of a transform,
// and handing a failure back as `false` and its text.
#include "base/math/Vector.h"
#include "lua/Lua.h"

#include <exception>

namespace Orrin {
class Mortal;
class RectTransform;
class Transform;
}  // namespace Orrin
namespace Lua {
struct ClassInfo;
}

namespace Dorva::Placement {

enum class Value { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };

Orrin::Vector3 Read(const Orrin::Transform& transform, Value value);
void Write(Orrin::Transform& transform, Value value, Orrin::Vector3 v);

/// The layout values of a rect transform: two numbers each, three for the 3D position.
enum class RectValue { AnchoredPosition, AnchoredPosition3D, SizeDelta };

Orrin::Vector3 ReadRect(const Orrin::RectTransform& rect, RectValue value);
void WriteRect(Orrin::RectTransform& rect, RectValue value, Orrin::Vector3 v);
/// Pushes the value's numbers (two or three); returns their count.
int PushRect(lua_State* state, RectValue value, Orrin::Vector3 v);
/// Reads the value's numbers from argument 2 on; a missing one is a script error.
Orrin::Vector3 CheckRect(lua_State* state, RectValue value);

/// Pushes the 3 numbers; returns 3.
int Push(lua_State* state, Orrin::Vector3 v);
/// Reads arguments 2 to 4 as single-precision numbers; a missing one is a script error.
Orrin::Vector3 Check3(lua_State* state);
/// Pushes `false` and the failure's text; returns 2.
int Failed(lua_State* state, const std::exception& failure);

/// The object of argument 1, which must be a live object of `cls` or below. Throws for nil,
/// a destroyed object, a value of another kind and a class that is not bound.
Orrin::Mortal& Receiver(lua_State* state, const Lua::ClassInfo* cls);

}  // namespace Dorva::Placement
