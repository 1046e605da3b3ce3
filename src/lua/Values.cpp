/*
 * Moves general values between native code and Lua, and gives scripts live handles on native lists
 * and maps. PushValue switches on the kind of a value and leaves a Lua value on the stack; ToValue
 * does the reverse from the Lua type and, for userdata, from the class of the box. Lists, maps and
 * boxed objects travel as shared pointers inside a SharedBox, so both sides see the same container
 * and not a copy. The container bindings use the same two conversions when a script loops over the
 * contents. BindContainers must have run on a state before ToValue can recognise a list or map
 * there.
 */
#include "base/Error.h"
#include "base/Value.h"
#include "host/object/Component.h"
#include "host/object/Object.h"
#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Stack.h"

#include <fmt/format.h>

namespace Lua {

// Has to appear before Class<ValueList> or another template asks for this trait, because C++ does
// not allow a specialisation after the general form has been instantiated for the type. The same
// holds for the map below.
template <>
struct IsSharedType<Orrin::ValueList> : std::true_type {};
template <>
struct IsSharedType<Orrin::ValueMap> : std::true_type {};

// Pushes an object and, unless it is a Component or SceneObject, makes the Lua box hold a
// reference to it. An object that is not an Orrin::Object at all fails the first cast and is
// therefore retained too.
void PushNewObject(lua_State* state, Orrin::Mortal* object, const ClassInfo* declared) {
    PushObject(state, object, declared);
    auto* host = dynamic_cast<Orrin::Object*>(object);
    bool owned =
        host && (dynamic_cast<Orrin::Component*>(host) || dynamic_cast<Orrin::SceneObject*>(host));
    // A push that left something other than full userdata, such as nil, has no ObjectBox to read,
    // so the type is tested before the cast.
    if (!owned && lua_type(state, -1) == LUA_TUSERDATA) {
        auto* box = static_cast<ObjectBox*>(lua_touserdata(state, -1));
        // Retains at most once per box. If the box already records a reference, another Retain
        // here would raise the count without a second record to balance it.
        if (box->retained == nullptr) {
            object->Retain();
            box->retained = object;
        }
    }
}

// Takes the pointer by value and moves it into the box, so the box becomes one more owner. An
// empty pointer becomes nil, which spares scripts a handle with nothing behind it.
void PushShared(lua_State* state, std::shared_ptr<void> held, const ClassInfo& cls) {
    if (!held) {
        lua_pushnil(state);
        return;
    }
    auto* box = static_cast<SharedBox*>(NewBox(state, cls, sizeof(SharedBox)));
    // The box is raw memory at this point, so the shared_ptr is constructed in place. Plain
    // assignment would first try to release whatever those bytes seemed to hold.
    new (&box->held) std::shared_ptr<void>(std::move(held));
}

// ---- Containers that scripts receive ---------------------------------------------------------

namespace {

template <class C>
C& Container(lua_State* L) {
    return Detail::SelfOf<C>(L);
}

/// pairs() over a list: index (from 0) and value.
int ListNext(lua_State* L) {
    auto& list = Container<Orrin::ValueList>(L);
    // Lua passes nil on the first step and the previous index afterwards. With two items the steps
    // are nil to 0, 0 to 1, then 1 to 2, which equals the count and ends the loop. The count is
    // read afresh each time, so a list that shrinks during the loop is not read past its end.
    lua_Integer index = lua_isnil(L, 2) ? 0 : lua_tointeger(L, 2) + 1;
    if (index < 0 || static_cast<std::size_t>(index) >= list.Count()) {
        return 0;
    }
    lua_pushinteger(L, index);
    PushValue(L, list.items()[static_cast<std::size_t>(index)]);
    return 2;
}
int ListPairs(lua_State* L) {
    // Returns the usual triple of step function, list and starting control value. The step
    // function keeps no state, so nested loops over one list do not disturb each other.
    lua_pushcfunction(L, &ListNext);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

/// pairs() over a map, in insertion order. The control value is the entry's position.
int MapNext(lua_State* L) {
    auto& map = Container<Orrin::ValueMap>(L);
    // The position is kept in the closure's upvalue, because argument 2 holds the previous key,
    // which does not tell where the entry sits.
    lua_Integer at = lua_tointeger(L, lua_upvalueindex(1));
    if (at < 0 || static_cast<std::size_t>(at) >= map.Count()) {
        return 0;
    }
    const auto& entry = map.entries()[static_cast<std::size_t>(at)];
    // Stores the next position for the following call, then returns the key and value of the
    // current entry.
    lua_pushinteger(L, at + 1);
    lua_replace(L, lua_upvalueindex(1));
    PushValue(L, entry.first);
    PushValue(L, entry.second);
    return 2;
}
int MapPairs(lua_State* L) {
    // Each pairs() call makes a new closure starting at 0, so two loops over the same map advance
    // separately. The closure is good for one pass only.
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, &MapNext, 1);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

// Serves __len for both containers. The class pointer of the box decides which type to count, and
// whatever is not a ValueList goes through the map branch.
int Length(lua_State* L) {
    const ClassInfo* cls = BoxClass(L, 1);
    if (cls == TryClassFor<Orrin::ValueList>(L)) {
        lua_pushinteger(L, static_cast<lua_Integer>(Container<Orrin::ValueList>(L).Count()));
    } else {
        lua_pushinteger(L, static_cast<lua_Integer>(Container<Orrin::ValueMap>(L).Count()));
    }
    return 1;
}

}  // namespace

// Registers both containers under matching accessor names, getItem and setItem, with list
// positions as indices in one and arbitrary values as keys in the other. Values are taken by value
// and moved in, which avoids a second copy.
void BindContainers(lua_State* L) {
    using Orrin::Value;
    using Orrin::ValueList;
    using Orrin::ValueMap;
    Class<ValueList>(L, "Orrin.ValueList")
        .Constructor<>()
        .Property(
            "Count", +[](ValueList& list) { return static_cast<lua_Integer>(list.Count()); })
        .Method(
            "getItem", +[](ValueList& list, lua_Integer index) { return list.At(index); })
        .Method(
            "setItem", +[](ValueList& list, lua_Integer index,
                           Value value) { list.Set(index, std::move(value)); })
        .Method(
            "Add", +[](ValueList& list, Value value) { list.Add(std::move(value)); })
        .Method(
            "Insert", +[](ValueList& list, lua_Integer index,
                          Value value) { list.Insert(index, std::move(value)); })
        .Method(
            "RemoveAt", +[](ValueList& list, lua_Integer index) { list.RemoveAt(index); })
        .Method("Clear", &ValueList::Clear)
        .Method(
            "Contains",
            +[](ValueList& list, Value value) {
                // Searches from the front with Value equality, so the cost grows with the length
                // of the list.
                for (const Value& item : list.items()) {
                    if (item == value) {
                        return true;
                    }
                }
                return false;
            })
        .Raw("__pairs", &ListPairs)
        .Raw("__len", &Length);
    Class<ValueMap>(L, "Orrin.ValueMap")
        .Constructor<>()
        .Property(
            "Count", +[](ValueMap& map) { return static_cast<lua_Integer>(map.Count()); })
        .Method(
            "getItem",
            +[](ValueMap& map, Value key) {
                const Value* found = map.Find(key);
                // Reading an absent key raises an Argument error that describes the key;
                // TryGetValue is the form that does not raise. A found value is returned as a
                // copy, so the pointer into the map is not kept.
                if (found == nullptr) {
                    Orrin::Throw(Orrin::ErrorKind::Argument,
                                 fmt::format("the key {} is not present", key.Describe()));
                }
                return *found;
            })
        .Method(
            "setItem", +[](ValueMap& map, Value key,
                           Value value) { map.Set(std::move(key), std::move(value)); })
        .Method(
            "ContainsKey", +[](ValueMap& map, Value key) { return map.Contains(key); })
        .Method(
            "TryGetValue",
            +[](ValueMap& map, Value key, Out<Value>& value) {
                const Value* found = map.Find(key);
                // A missing key leaves the out value untouched and returns false, which lets a
                // script tell an absent key from one that holds nil.
                if (found) {
                    value.value = *found;
                }
                return found != nullptr;
            })
        .Method(
            "Add",
            +[](ValueMap& map, Value key, Value value) {
                // Refuses a key that is already there, whereas setItem goes straight to Set
                // without this check.
                if (map.Contains(key)) {
                    Orrin::Throw(Orrin::ErrorKind::Argument,
                                 fmt::format("the key {} is already present", key.Describe()));
                }
                map.Set(std::move(key), std::move(value));
            })
        .Method(
            "Remove", +[](ValueMap& map, Value key) { return map.Remove(key); })
        .Method("Clear", &ValueMap::Clear)
        .Raw("__pairs", &MapPairs)
        .Raw("__len", &Length);
}

// ---- General values --------------------------------------------------------------------------

void PushValue(lua_State* L, const Orrin::Value& value) {
    using Orrin::ValueKind;
    // Every kind should leave exactly one value on the stack, since callers such as ListNext
    // return a fixed number of results.
    switch (value.kind()) {
        case ValueKind::Nil:
            lua_pushnil(L);
            return;
        case ValueKind::Bool:
            lua_pushboolean(L, value.AsBool());
            return;
        case ValueKind::Int32:
        case ValueKind::Int64:
            lua_pushinteger(L, static_cast<lua_Integer>(value.AsInteger()));
            return;
        case ValueKind::UInt64: {
            std::uint64_t unsignedValue = value.AsUnsigned();
            // Lua integers are signed. With 64 bits, 9223372036854775807 still goes over as an
            // integer, while 9223372036854775808 becomes a floating-point number, which may lose
            // low digits for larger values. A plain cast would turn it negative.
            if (unsignedValue >
                static_cast<std::uint64_t>(std::numeric_limits<lua_Integer>::max())) {
                lua_pushnumber(L, static_cast<lua_Number>(unsignedValue));
            } else {
                lua_pushinteger(L, static_cast<lua_Integer>(unsignedValue));
            }
            return;
        }
        case ValueKind::Float:
        case ValueKind::Double:
            lua_pushnumber(L, value.AsNumber());
            return;
        case ValueKind::String:
            Convert<std::string>::Push(L, value.AsString());
            return;
        case ValueKind::Vector2:
            Convert<Orrin::Vector2>::Push(L, value.As<Orrin::Vector2>());
            return;
        case ValueKind::Vector3:
            Convert<Orrin::Vector3>::Push(L, value.As<Orrin::Vector3>());
            return;
        case ValueKind::Vector4:
            Convert<Orrin::Vector4>::Push(L, value.As<Orrin::Vector4>());
            return;
        case ValueKind::Quaternion:
            Convert<Orrin::Quaternion>::Push(L, value.As<Orrin::Quaternion>());
            return;
        case ValueKind::Color:
            Convert<Orrin::Color>::Push(L, value.As<Orrin::Color>());
            return;
        case ValueKind::Object:
            PushObject(L, value.AsObject().TryGet(), nullptr);
            return;
        case ValueKind::Script: {
            // Only a ScriptRef knows how to push itself. An empty pointer or another kind of
            // handle fails the cast and becomes nil.
            auto* script = dynamic_cast<const ScriptRef*>(value.AsScript().get());
            if (script) {
                script->Push(L);
            } else {
                lua_pushnil(L);
            }
            return;
        }
        case ValueKind::List:
            PushShared(L, value.AsList(), ClassFor<Orrin::ValueList>(L));
            return;
        case ValueKind::Map:
            PushShared(L, value.AsMap(), ClassFor<Orrin::ValueMap>(L));
            return;
        case ValueKind::Boxed: {
            const auto& boxed = value.AsBoxed();
            const auto& held = *boxed;
            // Looks the class up by the type of the held object, not by that of the pointer to it,
            // so different boxed types can have different script classes.
            const ClassInfo* cls = Runtime::Of(L).BoxedClass(typeid(held));
            PushShared(L, boxed, cls ? *cls : Runtime::Of(L).baseObject());
            return;
        }
    }
    // Reached when no case matched; the nil keeps the stack count right.
    lua_pushnil(L);
}

// Never raises for an unsupported type by itself: none, nil, light userdata and unknown userdata
// all become an empty Value. Callers that need a particular type must check the result.
Orrin::Value ToValue(lua_State* L, int i) {
    switch (lua_type(L, i)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return Orrin::Value(lua_toboolean(L, i) != 0);
        case LUA_TNUMBER:
            // Keeps Lua's two number forms apart, so 3 becomes a 64-bit integer and 3.0 a double.
            // An Int32 that passes through a script therefore returns as Int64.
            if (lua_isinteger(L, i)) {
                return Orrin::Value(static_cast<std::int64_t>(lua_tointeger(L, i)));
            }
            return Orrin::Value(static_cast<double>(lua_tonumber(L, i)));
        case LUA_TSTRING: {
            std::size_t length = 0;
            // The explicit length keeps zero bytes inside the string. Numbers were handled above,
            // so this call does not convert the stack slot in place.
            const char* text = lua_tolstring(L, i, &length);
            return Orrin::Value(std::string(text, length));
        }
        case LUA_TTABLE:
        case LUA_TFUNCTION:
        case LUA_TTHREAD:
            // Tables, functions and threads are held by reference through a ScriptRef, not copied,
            // and PushValue hands the same one back.
            return Orrin::Value(
                std::shared_ptr<Orrin::ScriptHandle>(std::make_shared<ScriptRef>(L, i)));
        case LUA_TUSERDATA: {
            const ClassInfo* cls = BoxClass(L, i);
            if (cls == nullptr) {
                return {};
            }
            Runtime& runtime = Runtime::Of(L);
            if (cls->kind == BoxKind::Object) {
                return Orrin::Value(static_cast<ObjectBox*>(lua_touserdata(L, i))->ref);
            }
            if (cls->kind == BoxKind::Value) {
                // Compares class pointers bound on this state and copies the matching value out of
                // the box. Other value classes yield an empty Value, so a new kind needs a branch
                // here and a case in PushValue.
                if (cls == runtime.Bound(TypeSlot<Orrin::Vector2>()))
                    return Orrin::Value(Convert<Orrin::Vector2>::Check(L, i));
                if (cls == runtime.Bound(TypeSlot<Orrin::Vector3>()))
                    return Orrin::Value(Convert<Orrin::Vector3>::Check(L, i));
                if (cls == runtime.Bound(TypeSlot<Orrin::Vector4>()))
                    return Orrin::Value(Convert<Orrin::Vector4>::Check(L, i));
                if (cls == runtime.Bound(TypeSlot<Orrin::Quaternion>()))
                    return Orrin::Value(Convert<Orrin::Quaternion>::Check(L, i));
                if (cls == runtime.Bound(TypeSlot<Orrin::Color>()))
                    return Orrin::Value(Convert<Orrin::Color>::Check(L, i));
                return {};
            }
            if (cls->kind == BoxKind::Shared) {
                // The box stores a shared_ptr<void>, so the class must be identified before the
                // cast back. The resulting Value shares ownership with the box, and changes made
                // through either are seen by both.
                auto& held = static_cast<SharedBox*>(lua_touserdata(L, i))->held;
                if (cls == runtime.Bound(TypeSlot<Orrin::ValueList>())) {
                    return Orrin::Value(std::static_pointer_cast<Orrin::ValueList>(held));
                }
                if (cls == runtime.Bound(TypeSlot<Orrin::ValueMap>())) {
                    return Orrin::Value(std::static_pointer_cast<Orrin::ValueMap>(held));
                }
                if (cls->boxed) {
                    return Orrin::Value(std::static_pointer_cast<Orrin::Boxed>(held));
                }
            }
            return {};
        }
        default:
            return {};
    }
}

}  // namespace Lua
