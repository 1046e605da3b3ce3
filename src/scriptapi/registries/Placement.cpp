#include "scriptapi/registries/Placement.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "lua/Stack.h"

#include <utility>

namespace Dorva::Placement {

namespace {

const Orrin::RectTransform& RectOf(const Orrin::Transform& transform) {
    auto* rect = dynamic_cast<const Orrin::RectTransform*>(&transform);
    if (rect == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidCast, "the transform is not a rect transform");
    }
    return *rect;
}

Orrin::RectTransform& RectOf(Orrin::Transform& transform) {
    return const_cast<Orrin::RectTransform&>(RectOf(std::as_const(transform)));
}

}  // namespace

int Components(Value value) {
    return value == Value::AnchoredPosition || value == Value::SizeDelta ? 2 : 3;
}

Orrin::Vector3 Read(const Orrin::Transform& transform, Value value) {
    switch (value) {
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
    }
    return {};
}

void Write(Orrin::Transform& transform, Value value, Orrin::Vector3 v) {
    switch (value) {
        case Value::AnchoredPosition:
            RectOf(transform).setAnchoredPosition({v.x, v.y});
            return;
        case Value::AnchoredPosition3D:
            RectOf(transform).setAnchoredPosition3D(v);
            return;
        case Value::SizeDelta:
            RectOf(transform).setSizeDelta({v.x, v.y});
            return;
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
    }
}

int Push(lua_State* state, Orrin::Vector3 v, int count) {
    lua_pushnumber(state, v.x);
    lua_pushnumber(state, v.y);
    if (count == 3) {
        lua_pushnumber(state, v.z);
    }
    return count;
}

Orrin::Vector3 Check3(lua_State* state) {
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    auto z = static_cast<float>(luaL_checknumber(state, 4));
    return {x, y, z};
}

Orrin::Vector3 Check(lua_State* state, int count) {
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    float z = count == 3 ? static_cast<float>(luaL_checknumber(state, 4)) : 0.0f;
    return {x, y, z};
}

int Failed(lua_State* state, const std::exception& failure) {
    lua_pushboolean(state, false);
    std::string text = Orrin::DescribeException(failure);
    lua_pushlstring(state, text.data(), text.size());
    return 2;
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

}  // namespace Dorva::Placement
