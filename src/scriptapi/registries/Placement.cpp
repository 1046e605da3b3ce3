#include "scriptapi/registries/Placement.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "lua/Stack.h"

#include <exception>

namespace Dorva::Placement {

namespace {

struct Names {
    const char* get;
    const char* set;
};
constexpr Names kNames[] = {
    {"GetPosition", "SetPosition"},
    {"GetLocalPosition", "SetLocalPosition"},
    {"GetEulerAngles", "SetEulerAngles"},
    {"GetLocalEulerAngles", "SetLocalEulerAngles"},
    {"GetLocalScale", "SetLocalScale"},
    {"GetAnchoredPosition", "SetAnchoredPosition"},
    {"GetAnchoredPosition3D", "SetAnchoredPosition3D"},
    {"GetSizeDelta", "SetSizeDelta"},
};

/// 2 for the flat rect values, 3 for the rest.
int Components(Value value) {
    return value == Value::AnchoredPosition || value == Value::SizeDelta ? 2 : 3;
}

Orrin::RectTransform& RectOf(Orrin::Transform& transform) {
    auto* rect = dynamic_cast<Orrin::RectTransform*>(&transform);
    if (rect == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidCast, "the transform is not a rect transform");
    }
    return *rect;
}

Orrin::Vector3 Read(Orrin::Transform& transform, Value value) {
    switch (value) {
        case Value::Position:
            return transform.position();
        case Value::LocalPosition:
            return transform.localPosition();
        case Value::EulerAngles:
            return transform.rotation().eulerAngles();
        case Value::LocalEulerAngles:
            return transform.localRotation().eulerAngles();
        case Value::LocalScale:
            return transform.localScale();
        case Value::AnchoredPosition: {
            Orrin::Vector2 v = RectOf(transform).anchoredPosition();
            return {v.x, v.y, 0};
        }
        case Value::AnchoredPosition3D:
            return RectOf(transform).anchoredPosition3D();
        case Value::SizeDelta: {
            Orrin::Vector2 v = RectOf(transform).sizeDelta();
            return {v.x, v.y, 0};
        }
    }
    return {};
}

void Write(Orrin::Transform& transform, Value value, Orrin::Vector3 v) {
    switch (value) {
        case Value::Position:
            transform.setPosition(v);
            return;
        case Value::LocalPosition:
            transform.setLocalPosition(v);
            return;
        case Value::EulerAngles:
            transform.setRotation(Orrin::Quaternion::Euler(v));
            return;
        case Value::LocalEulerAngles:
            transform.setLocalRotation(Orrin::Quaternion::Euler(v));
            return;
        case Value::LocalScale:
            transform.setLocalScale(v);
            return;
        case Value::AnchoredPosition:
            RectOf(transform).setAnchoredPosition({v.x, v.y});
            return;
        case Value::AnchoredPosition3D:
            RectOf(transform).setAnchoredPosition3D(v);
            return;
        case Value::SizeDelta:
            RectOf(transform).setSizeDelta({v.x, v.y});
            return;
    }
}

int Failed(lua_State* state, const std::exception& failure) {
    lua_pushboolean(state, false);
    std::string text = Orrin::DescribeException(failure);
    lua_pushlstring(state, text.data(), text.size());
    return 2;
}

}  // namespace

int Get(lua_State* state, Finder find, Value value) {
    Orrin::Vector3 read;
    try {
        read = Read(find(state), value);
    } catch (const std::exception& failure) {
        return Failed(state, failure);
    }
    const int count = Components(value);
    lua_pushnumber(state, read.x);
    lua_pushnumber(state, read.y);
    if (count == 3) {
        lua_pushnumber(state, read.z);
    }
    return count;
}

int Set(lua_State* state, Finder find, Value value) {
    Orrin::Transform* transform = nullptr;
    try {
        transform = &find(state);
    } catch (const std::exception& failure) {
        return Failed(state, failure);
    }
    // The numbers are checked as arguments: a missing one is a script error, not a result.
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    float z = Components(value) == 3 ? static_cast<float>(luaL_checknumber(state, 4)) : 0.0f;
    try {
        Write(*transform, value, {x, y, z});
    } catch (const std::exception& failure) {
        return Failed(state, failure);
    }
    return 0;
}

Orrin::Mortal& Receiver(lua_State* state, const Lua::ClassInfo* cls) {
    if (cls == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the receiver's class is not bound");
    }
    Orrin::Mortal* object = Lua::CheckObject(state, 1, cls, cls->name);
    if (object == nullptr) {
        Orrin::ThrowArgumentNull("self");
    }
    return *object;
}

const char* GetterName(Value value) {
    return kNames[static_cast<int>(value)].get;
}

const char* SetterName(Value value) {
    return kNames[static_cast<int>(value)].set;
}

}  // namespace Dorva::Placement
