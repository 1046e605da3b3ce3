#include "scriptapi/bindings/services/Lua_Dorva_External_SharePlatform.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Dorva_External_SharePlatform::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.External.SharePlatform",
              {{"WechatFried", 0}, {"WechatMoment", 1}, {"QQ", 2}, {"Weibo", 3}});
}

}  // namespace Dorva
