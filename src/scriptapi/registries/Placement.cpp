#include "scriptapi/registries/Placement.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "lua/Stack.h"

namespace Dorva::Placement {

Orrin::Vector3 Read(const Orrin::Transform& transform, Value value) {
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
    }
}

Orrin::Vector3 ReadRect(const Orrin::RectTransform& rect, RectValue value) {
    switch (value) {
        case RectValue::AnchoredPosition: {
            Orrin::Vector2 p = rect.anchoredPosition();
            return {p.x, p.y, 0};
        }
        case RectValue::AnchoredPosition3D:
            return rect.anchoredPosition3D();
        case RectValue::SizeDelta: {
            Orrin::Vector2 s = rect.sizeDelta();
            return {s.x, s.y, 0};
        }
    }
    return {};
}

void WriteRect(Orrin::RectTransform& rect, RectValue value, Orrin::Vector3 v) {
    switch (value) {
        case RectValue::AnchoredPosition:
            rect.setAnchoredPosition({v.x, v.y});
            return;
        case RectValue::AnchoredPosition3D:
            rect.setAnchoredPosition3D(v);
            return;
        case RectValue::SizeDelta:
            rect.setSizeDelta({v.x, v.y});
            return;
    }
}

int PushRect(lua_State* state, RectValue value, Orrin::Vector3 v) {
    lua_pushnumber(state, v.x);
    lua_pushnumber(state, v.y);
    if (value != RectValue::AnchoredPosition3D) {
        return 2;
    }
    lua_pushnumber(state, v.z);
    return 3;
}

Orrin::Vector3 CheckRect(lua_State* state, RectValue value) {
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    float z =
        value == RectValue::AnchoredPosition3D ? static_cast<float>(luaL_checknumber(state, 4)) : 0;
    return {x, y, z};
}

int Push(lua_State* state, Orrin::Vector3 v) {
    lua_pushnumber(state, v.x);
    lua_pushnumber(state, v.y);
    lua_pushnumber(state, v.z);
    return 3;
}

Orrin::Vector3 Check3(lua_State* state) {
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    auto z = static_cast<float>(luaL_checknumber(state, 4));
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
