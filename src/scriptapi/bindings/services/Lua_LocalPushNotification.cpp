#include "scriptapi/bindings/services/Lua_LocalPushNotification.h"

#include "lua/Class.h"
#include "lua/RoutineForms.h"
#include "scriptapi/bindings/library/TimeForms.h"
#include "services/LocalPushNotification.h"

namespace Dorva {

void Lua_LocalPushNotification::reg(lua_State* state) {
    using P = External::LocalPushNotification;
    Lua::Class<P>(state, "LocalPushNotification")
        .StaticProperty(
            "DefaultIconName", +[]() { return P::DefaultIconName(); },
            +[](const std::optional<std::string>& name) { P::SetSmallIconName(name); })
        .Static("SetSmallIconName", &P::SetSmallIconName)
        .Static("GetDefaultSoundName", &P::GetDefaultSoundName)
        .Static(
            "NotificationMessage",
            +[](std::int32_t id, const std::string& title, const std::string& message,
                const std::string& soundName, Orrin::DateTime newDate, std::int32_t timeoutMs) {
                P::NotificationMessage(id, title, message, soundName, newDate, timeoutMs);
            })
        .Static("CleanNotification", &P::CleanNotification)
        .Static("CleanAllNotification", &P::CleanAllNotification)
        .Static("IOSCleanNotification", &P::IOSCleanNotification);
}

}  // namespace Dorva
