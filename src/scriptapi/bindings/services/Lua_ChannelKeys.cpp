#include "scriptapi/bindings/services/Lua_ChannelKeys.h"

#include "lua/Class.h"
#include "services/ChannelPlugins.h"

namespace Dorva {

// The keys of the channel plugin calls' maps, as constants.
void Lua_ChannelKeys::reg(lua_State* state) {
    struct ChannelKeys {};
    Lua::Class<ChannelKeys>(state, "ChannelKeys")
        .StaticProperty(
            "GameObject", +[]() { return std::string(ChannelPlugins::kGameObjectKey); })
        .StaticProperty(
            "CallbackMethod", +[]() { return std::string(ChannelPlugins::kCallbackKey); })
        .StaticProperty(
            "Type", +[]() { return std::string("type"); });
}

}  // namespace Dorva
