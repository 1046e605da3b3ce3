/*
 * Lets scripts create an AssetAnysLoad, start loads by path with a callback, and fetch the
 * resulting EffectPro.
 */
#include "scriptapi/bindings/presentation/Lua_AssetAnysLoad.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/EffectPro.h"

namespace Dorva {

// Create hands over the address of the object it gets, so the script works on that object and not
// on a copy. In both load methods key is an optional text and may be absent, while path is
// required.
void Lua_AssetAnysLoad::reg(lua_State* state) {
    using A = AssetAnysLoad;
    using Text = std::optional<std::string>;
    Lua::Class<A, Orrin::Component>(state, "AssetAnysLoad")
        .Field("m_particaleNumber", &A::m_particaleNumber)
        .Static(
            "Create", +[] { return &A::Create(); })
        .Method(
            "StartLoadEffectByPath",
            +[](A& self, const std::string& path, std::int32_t orderType, std::int32_t lodLevel,
                Lua::Table soundInfo, ObjDelegate callBack, Text key, std::int32_t warningAnimaTime,
                bool isCheckNumber, std::int32_t particleNumber) {
                // Several neighbouring arguments are of type int32, so a changed order would still
                // compile and go unnoticed.
                self.StartLoadEffectByPath(path, orderType, lodLevel, soundInfo, callBack, key,
                                           warningAnimaTime, isCheckNumber, particleNumber);
            })
        .Method(
            "StartLoadResByPath", +[](A& self, const std::string& path, ObjDelegate callBack,
                                      Text key) { self.StartLoadResByPath(path, callBack, key); })
        .Method("GetEffectPro", &A::GetEffectPro);
}

}  // namespace Dorva
