#include "scriptapi/bindings/engine/Lua_Orrin_Settings.h"

#include "host/platform/Settings.h"
#include "lua/Class.h"

#include <string>

namespace Dorva {

void Lua_Orrin_Settings::reg(lua_State* state) {
    using Orrin::Settings;
    using Text = std::string;
    Lua::Class<Settings>(state, "Orrin.Settings")
        .Static(
            "GetInt", +[](Text key) { return Settings::GetInt(key); })
        .Static(
            "GetInt", +[](Text key, int fallback) { return Settings::GetInt(key, fallback); })
        .Static(
            "GetFloat", +[](Text key) { return Settings::GetFloat(key); })
        .Static(
            "GetFloat", +[](Text key, float fallback) { return Settings::GetFloat(key, fallback); })
        .Static(
            "GetString", +[](Text key) { return Settings::GetString(key); })
        .Static(
            "GetString",
            +[](Text key, Text fallback) { return Settings::GetString(key, fallback); })
        .Static(
            "SetInt", +[](Text key, int value) { Settings::SetInt(key, value); })
        .Static(
            "SetFloat", +[](Text key, float value) { Settings::SetFloat(key, value); })
        .Static(
            "SetString", +[](Text key, Text value) { Settings::SetString(key, value); })
        .Static(
            "HasKey", +[](Text key) { return Settings::HasKey(key); })
        .Static(
            "DeleteKey", +[](Text key) { Settings::DeleteKey(key); })
        .Static("DeleteAll", &Settings::DeleteAll)
        .Static("Save", &Settings::Save);
}

}  // namespace Dorva
