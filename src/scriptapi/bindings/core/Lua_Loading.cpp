#include "scriptapi/bindings/core/Lua_Loading.h"

#include "core/scenes/Loading.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

void Lua_Loading::reg(lua_State* state) {
    Lua::Class<Loading>(state, "Loading")
        .Static("LoadScene", &Loading::LoadScene)
        .Static("DirectLoadScene", &Loading::DirectLoadScene)
        .Static("LoadSceneAsync", &Loading::LoadSceneAsync)
        .Static("AsyncExecute", &Loading::AsyncExecute);
}

}  // namespace Dorva
