#include "scriptapi/bindings/engine/Lua_Orrin_Transform.h"

#include "base/math/Quaternion.h"
#include "host/object/Transform.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Transform::reg(lua_State* state) {
    using Orrin::Quaternion;
    using Orrin::Space;
    using Orrin::Transform;
    using Orrin::Vector3;
    Lua::Class<Transform, Orrin::Component>(state, "Orrin.Transform")
        .Property("position", &Transform::position, &Transform::setPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .Property("rotation", &Transform::rotation, &Transform::setRotation)
        .Property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::setLocalScale)
        .Property(
            "eulerAngles", +[](Transform& t) { return t.rotation().eulerAngles(); },
            +[](Transform& t, Vector3 angles) { t.setRotation(Quaternion::Euler(angles)); })
        .Property(
            "localEulerAngles", +[](Transform& t) { return t.localRotation().eulerAngles(); },
            +[](Transform& t, Vector3 angles) { t.setLocalRotation(Quaternion::Euler(angles)); })
        .Property("lossyScale", &Transform::lossyScale)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("forward", &Transform::forward)
        .Property(
            "parent", &Transform::parent,
            +[](Transform& t, Transform* parent) { t.SetParent(parent); })
        .Property(
            "root", +[](Transform& t) { return &t.root(); })
        .Property("childCount", &Transform::childCount)
        .Property("hasChanged", &Transform::hasChanged, &Transform::setHasChanged)
        .Method(
            "SetParent", +[](Transform& t, Transform* parent) { t.SetParent(parent); })
        .Method(
            "SetParent", +[](Transform& t, Transform* parent,
                             bool worldPositionStays) { t.SetParent(parent, worldPositionStays); })
        .Method(
            "GetChild", +[](Transform& t, int index) { return &t.GetChild(index); })
        .Method(
            "Find", +[](Transform& t, std::string path) { return t.Find(path); })
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("DetachChildren", &Transform::DetachChildren)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
        .Method("TransformVector", &Transform::TransformVector)
        .Method("InverseTransformVector", &Transform::InverseTransformVector)
        .Method(
            "Translate", +[](Transform& t, Vector3 offset) { t.Translate(offset); })
        .Method(
            "Translate",
            +[](Transform& t, Vector3 offset, Space space) { t.Translate(offset, space); })
        .Method(
            "Translate",
            +[](Transform& t, float x, float y, float z) {
                t.Translate({x, y, z});
            })
        .Method(
            "Rotate", +[](Transform& t, Vector3 angles) { t.Rotate(Quaternion::Euler(angles)); })
        .Method(
            "Rotate", +[](Transform& t, Vector3 angles,
                          Space space) { t.Rotate(Quaternion::Euler(angles), space); })
        .Method(
            "Rotate",
            +[](Transform& t, float x, float y, float z) { t.Rotate(Quaternion::Euler(x, y, z)); })
        .Method(
            "LookAt", +[](Transform& t, Vector3 target) { t.LookAt(target); })
        .Method(
            "LookAt", +[](Transform& t, Transform& target) { t.LookAt(target.position()); })
        .Method(
            "LookAt", +[](Transform& t, Vector3 target, Vector3 up) { t.LookAt(target, up); });
}

}  // namespace Dorva
