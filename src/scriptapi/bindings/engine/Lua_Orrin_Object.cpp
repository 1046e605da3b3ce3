#include "scriptapi/bindings/engine/Lua_Orrin_Object.h"

#include "host/object/Object.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Object::reg(lua_State* state) {
    using Orrin::Object;
    Lua::Class<Object>(state, "Orrin.Object")
        .Property("name", &Object::name, &Object::setName)
        .Static(
            "Destroy", +[](Object* object) { Object::Destroy(object); })
        .Static(
            "Destroy", +[](Object* object, float delay) { Object::Destroy(object, delay); })
        .Static("DestroyImmediate", &Object::DestroyImmediate)
        .Static("DontDestroyOnLoad", &Object::DontDestroyOnLoad)
        .Static(
            "Instantiate", +[](Object& original) { return Object::Instantiate(original); });
}

}  // namespace Dorva
