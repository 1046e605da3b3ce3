#include "scriptapi/bindings/engine/Lua_Orrin_Scene.h"

#include "host/object/Scene.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Scene::reg(lua_State* state) {
    using Orrin::Scene;
    Lua::Class<Scene>(state, "Orrin.Scene")
        .Property("name", &Scene::name)
        .Property("path", &Scene::path)
        .Property("buildIndex", &Scene::buildIndex)
        .Property("isLoaded", &Scene::isLoaded)
        .Property("rootCount", &Scene::rootCount);
}

}  // namespace Dorva
