#include "scriptapi/bindings/core/Lua_Dorva_SceneHelper.h"

#include "core/scenes/SceneHelper.h"
#include "host/object/Scene.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

void Lua_Dorva_SceneHelper::reg(lua_State* state) {
    using S = SceneHelper;
    using Orrin::Action;
    Lua::Class<SceneHelper>(state, "Dorva.SceneHelper")
        .Static(
            "GetActiveScene", +[] { return &S::GetActiveScene(); })
        .Static(
            "CreateScene", +[](const std::string& name) { return &S::CreateScene(name); })
        .Static(
            "LoadScene",
            +[](const std::string& path, const Action& done) { S::LoadScene(path, false, done); })
        .Static("LoadScene", &S::LoadScene)
        .Static(
            "LoadSceneAsync", +[](const std::string& path,
                                  const Action& done) { S::LoadSceneAsync(path, false, done); })
        .Static("LoadSceneAsync", &S::LoadSceneAsync)
        .Static("UnloadSceneAsync", &S::UnloadSceneAsync)
        .Static(
            "IsSceneLoaded", +[](const std::string& name) { return S::IsSceneLoaded(name); });
}

}  // namespace Dorva
