#include "scriptapi/bindings/engine/Lua_Orrin_Component.h"

#include "base/Error.h"
#include "host/object/Component.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Component::reg(lua_State* state) {
    using Orrin::Component;
    using Orrin::TypeInfo;
    Lua::Class<Component, Orrin::Object>(state, "Orrin.Component")
        .Property(
            "sceneObject", +[](Component& c) { return &c.sceneObject(); })
        .Property(
            "transform", +[](Component& c) { return &c.transform(); })
        .Property("tag", &Component::tag)
        .Method(
            "CompareTag", +[](Component& c, std::string tag) { return c.CompareTag(tag); })
        .Method(
            "GetComponent", +[](Component& c, const TypeInfo* type) {
                if (type == nullptr) {
                    Orrin::ThrowArgumentNull("type");
                }
                return c.sceneObject().GetComponent(*type);
            });
}

}  // namespace Dorva
