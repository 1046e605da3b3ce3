#pragma once
// What the four number-accessor patchers share: the placement values, reading and writing one
// of them through the transform a patcher finds for its receiver, the accessor functions made
// for each (receiver, value) pair, and the failure form: `false` and the failure's text.
#include "lua/Lua.h"
#include "scriptapi/registries/BindExtension.h"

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

/// How a patcher finds the transform its accessors act on from argument 1; throws for a
/// receiver that is missing, destroyed or of another class.
using Finder = Orrin::Transform& (*)(lua_State* state);

/// Pushes the value's numbers (x, y and, but for `AnchoredPosition` and `SizeDelta`, z) for the
/// transform `find` gives; `false` and the failure's text when it fails. Returns the count.
int Get(lua_State* state, Finder find, Value value);
/// Reads the value's numbers from argument 2 on (a missing one is a script error at once) and
/// assigns them; `false` and the failure's text when the receiver or the assignment fails.
int Set(lua_State* state, Finder find, Value value);

/// The object of argument 1, which must be a live object of `cls` or below. Throws for nil,
/// a destroyed object, a value of another kind and a class that is not bound.
Orrin::Mortal& Receiver(lua_State* state, const Lua::ClassInfo* cls);

/// "GetPosition" and "SetPosition" for `Position`, and so on.
const char* GetterName(Value value);
const char* SetterName(Value value);

template <Finder Find, Value V>
int GetOf(lua_State* state) {
    return Get(state, Find, V);
}
template <Finder Find, Value V>
int SetOf(lua_State* state) {
    return Set(state, Find, V);
}

/// Adds the getter and setter of each value, in the order given, to `cls`'s instance table.
template <Finder Find, Value... Values>
void AddAccessors(lua_State* state, const Lua::ClassInfo& cls) {
    (..., (BindExtension::AddMember(state, cls, GetterName(Values), &GetOf<Find, Values>),
           BindExtension::AddMember(state, cls, SetterName(Values), &SetOf<Find, Values>)));
}

/// The transform patchers' five, in their order.
template <Finder Find>
void AddTransformAccessors(lua_State* state, const Lua::ClassInfo& cls) {
    AddAccessors<Find, Value::Position, Value::EulerAngles, Value::LocalPosition,
                 Value::LocalEulerAngles, Value::LocalScale>(state, cls);
}
/// The rect transform's three.
template <Finder Find>
void AddRectAccessors(lua_State* state, const Lua::ClassInfo& cls) {
    AddAccessors<Find, Value::AnchoredPosition, Value::AnchoredPosition3D, Value::SizeDelta>(state,
                                                                                             cls);
}

}  // namespace Dorva::Placement
