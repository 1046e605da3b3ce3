#include "scriptapi/bindings/engine/Lua_Orrin_SceneObject.h"

#include "base/Error.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"

namespace Dorva {

namespace {
const Orrin::TypeInfo& Required(const Orrin::TypeInfo* type) {
    if (type == nullptr) {
        Orrin::ThrowArgumentNull("type");
    }
    return *type;
}
}  // namespace

void Lua_Orrin_SceneObject::reg(lua_State* state) {
    using Orrin::SceneObject;
    using Orrin::TypeInfo;
    Lua::Class<SceneObject, Orrin::Object>(state, "Orrin.SceneObject")
        .Constructor<>()
        .Constructor<std::string>()
        .Property(
            "transform", +[](SceneObject& o) { return &o.transform(); })
        .Property(
            "scene", +[](SceneObject& o) { return &o.scene(); })
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
        .Property("tag", &SceneObject::tag, &SceneObject::setTag)
        .Property("layer", &SceneObject::layer, &SceneObject::setLayer)
        .Method("SetActive", &SceneObject::SetActive)
        .Method(
            "CompareTag", +[](SceneObject& o, std::string tag) { return o.CompareTag(tag); })
        .Method(
            "AddComponent",
            +[](SceneObject& o, const TypeInfo* type) { return &o.AddComponent(Required(type)); })
        .Method(
            "GetComponent",
            +[](SceneObject& o, const TypeInfo* type) { return o.GetComponent(Required(type)); })
        .Method(
            "GetComponentInChildren",
            +[](SceneObject& o, const TypeInfo* type) {
                return o.GetComponentInChildren(Required(type));
            })
        .Method(
            "GetComponentInChildren",
            +[](SceneObject& o, const TypeInfo* type, bool includeInactive) {
                return o.GetComponentInChildren(Required(type), includeInactive);
            })
        .Method(
            "GetComponentInParent",
            +[](SceneObject& o, const TypeInfo* type) {
                return o.GetComponentInParent(Required(type));
            })
        .Method(
            "SendMessage",
            +[](SceneObject& o, std::string method) { return o.SendMessage(method); })
        .Method(
            "SendMessage", +[](SceneObject& o, std::string method,
                               std::string text) { return o.SendMessage(method, text); })
        .Static(
            "Find", +[](std::string nameOrPath) { return SceneObject::Find(nameOrPath); })
        .Static(
            "FindWithTag", +[](std::string tag) { return SceneObject::FindWithTag(tag); });
}

}  // namespace Dorva
