#include "scriptapi/bindings/engine/Lua_Orrin_Application.h"

#include "host/platform/Application.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Application::reg(lua_State* state) {
    using Orrin::Application;
    Lua::Class<Application>(state, "Orrin.Application")
        .StaticProperty("platform", &Application::platform)
        .StaticProperty("isEditor", &Application::isEditor)
        .StaticProperty("isMobilePlatform", &Application::isMobilePlatform)
        .StaticProperty("version", &Application::version)
        .StaticProperty("identifier", &Application::identifier)
        .StaticProperty("productName", &Application::productName)
        .StaticProperty("persistentDataPath", &Application::persistentDataPath)
        .StaticProperty("streamingAssetsPath", &Application::streamingAssetsPath)
        .StaticProperty("dataPath", &Application::dataPath)
        .StaticProperty("temporaryCachePath", &Application::temporaryCachePath)
        .StaticProperty("internetReachability", &Application::internetReachability)
        .StaticProperty("systemLanguage", &Application::systemLanguage)
        .StaticProperty("runInBackground", &Application::runInBackground,
                        &Application::setRunInBackground)
        .StaticProperty("targetFrameRate", &Application::targetFrameRate,
                        &Application::setTargetFrameRate)
        .StaticProperty("isFocused", &Application::isFocused)
        .Static(
            "Quit", +[]() { Application::Quit(); })
        .Static(
            "Quit", +[](int exitCode) { Application::Quit(exitCode); });
}

}  // namespace Dorva
