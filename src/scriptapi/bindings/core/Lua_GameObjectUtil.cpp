#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"

#include "base/Error.h"
#include "core/pools/GameObjectUtil.h"
#include "host/object/SceneObject.h"
#include "lua/Class.h"

namespace Dorva {

namespace {

const Orrin::TypeInfo& TypeOf(const Orrin::TypeInfo* type) {
    if (type == nullptr) {
        Orrin::ThrowArgumentNull("type");
    }
    return *type;
}

}  // namespace

void Lua_GameObjectUtil::reg(lua_State* state) {
    using Orrin::Component;
    using Orrin::SceneObject;
    using Orrin::TypeInfo;
    using Util = GameObjectUtil;
    // A template argument comes before a path: a script string never fits a scene object. The
    // batch forms wait for list results in the binding layer.
    Lua::Class<Util>(state, "GameObjectUtil")
        .Static(
            "AddChild", +[](SceneObject* parent,
                            SceneObject* prefab) { return &Util::AddChild(parent, prefab); })
        .Static(
            "AddChild", +[](SceneObject* parent,
                            const std::string& path) { return Util::AddChild(parent, path); })
        .Static(
            "AddChild", +[](const std::string& path) { return Util::AddChild(path); })
        .Static(
            "AddChild", +[](SceneObject* parent) { return Util::AddChild(parent); })
        .Static(
            "AddChildComponent",
            +[](const TypeInfo* type, SceneObject* parent, SceneObject* prefab) {
                return &Util::AddChildComponent(TypeOf(type), parent, prefab);
            })
        .Static(
            "AddChildComponent",
            +[](const TypeInfo* type, SceneObject* parent, const std::string& path) {
                return &Util::AddChildComponent(TypeOf(type), parent, path);
            })
        .Static(
            "AddChildComponent", +[](const TypeInfo* type, SceneObject* parent) {
                return &Util::AddChildComponent(TypeOf(type), parent);
            });
}

}  // namespace Dorva
