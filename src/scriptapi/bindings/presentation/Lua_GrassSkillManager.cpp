/*
 * Exposes `GrassSkillManager` to Lua, mostly as static calls, with a field and a method for the
 * parts that belong to one object.
 */
#include "scriptapi/bindings/presentation/Lua_GrassSkillManager.h"

#include "lua/Class.h"
#include "presentation/imageeffects/GrassSkill.h"
#include "presentation/imageeffects/GrassSkillManager.h"

namespace Dorva {

void Lua_GrassSkillManager::reg(lua_State* state) {
    using G = GrassSkillManager;
    // `MAX_WEAPON_INTENSITY` is a class-wide value with a getter and no setter;
    // `MaxWeaponIntensity` is separate data held by each object.
    Lua::Class<G, Orrin::Behaviour>(state, "GrassSkillManager")
        .StaticProperty(
            "MAX_SKILL_COUNT", +[] { return G::MAX_SKILL_COUNT; })
        .StaticProperty(
            "MAX_WEAPON_INTENSITY", +[] { return G::MAX_WEAPON_INTENSITY; })
        .Field("MaxWeaponIntensity", &G::MaxWeaponIntensity)
        .Static("Add", &G::Add)
        .Static("Remove", &G::Remove)
        .Static("UpdateBallForGrass", &G::UpdateBallForGrass)
        .Static("Clear", &G::Clear)
        .Static("SetMaxCount", &G::SetMaxCount)
        .Method("SetMaxWeaponIntensity", &G::SetMaxWeaponIntensity);
}

}  // namespace Dorva
