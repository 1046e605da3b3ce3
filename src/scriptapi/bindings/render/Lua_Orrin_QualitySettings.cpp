/*
 * Binds the quality settings as static members only, so scripts need no instance. The level is
 * read and changed through a pair of functions, the other settings through properties, and `names`
 * has no setter.
 */
#include "scriptapi/bindings/render/Lua_Orrin_QualitySettings.h"

#include "host/render/QualitySettings.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_QualitySettings::reg(lua_State* state) {
    using Orrin::QualitySettings;
    Lua::Class<QualitySettings>(state, "Orrin.QualitySettings")
        .StaticProperty("antiAliasing", &QualitySettings::antiAliasing,
                        &QualitySettings::setAntiAliasing)
        .StaticProperty("vSyncCount", &QualitySettings::vSyncCount, &QualitySettings::setVSyncCount)
        .StaticProperty("names", &QualitySettings::names)
        .Static("GetQualityLevel", &QualitySettings::GetQualityLevel)
        .Static("SetQualityLevel", &QualitySettings::SetQualityLevel);
}

}  // namespace Dorva
