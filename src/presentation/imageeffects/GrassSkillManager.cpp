/*
 * Keeps a shared, ordered list of at most three lights and hands out slots by position on every
 * tick. Skills enter and leave through the static methods, while the component only drives the
 * tick and publishes one intensity value. The list holds handles that may outlive their objects,
 * so dead ones are dropped before positions are counted.
 */
#include "presentation/imageeffects/GrassSkillManager.h"

#include "base/Handle.h"
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/GrassSkill.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Dorva {

namespace {

struct GrassSkillState {
    std::vector<Orrin::Ref<GrassSkill>> grallSkillList;
    std::vector<Orrin::Ref<GrassSkill>> tmpList;
};

GrassSkillState& State() {
    return Orrin::Services::Get<GrassSkillState>();
}

void Prune(std::vector<Orrin::Ref<GrassSkill>>& list) {
    std::erase_if(list, [](const Orrin::Ref<GrassSkill>& ref) { return !ref; });
}

}  // namespace

ORRIN_DEFINE_TYPE(GrassSkillManager, "GrassSkillManager")

void GrassSkillManager::Add(GrassSkill* skill) {
    if (skill == nullptr) {
        return;
    }
    auto& list = State().grallSkillList;
    Prune(list);
    if (std::any_of(list.begin(), list.end(),
                    [skill](const auto& ref) { return ref.TryGet() == skill; })) {
        return;
    }
    list.emplace_back(skill);
    if (list.size() > 3) {
        list.erase(list.begin());
    }
}

// Uses `Find` and stops if there is no state, so a skill may be removed when no list exists.
// Removing one that is not listed is harmless, which lets disabling and destroying both call this.
void GrassSkillManager::Remove(GrassSkill* skill) {
    auto* state = Orrin::Services::Find<GrassSkillState>();
    if (state == nullptr) {
        return;
    }
    std::erase_if(state->grallSkillList,
                  [skill](const auto& ref) { return !ref || ref.TryGet() == skill; });
}

void GrassSkillManager::Clear() {
    State().grallSkillList.clear();
    State().tmpList.clear();
}

std::int32_t GrassSkillManager::count() {
    auto& list = State().grallSkillList;
    Prune(list);
    return static_cast<std::int32_t>(list.size());
}

// Positions count from 0, so position 0 is the light that gets slot 1. Null outside the list.
GrassSkill* GrassSkillManager::At(std::int32_t position) {
    auto& list = State().grallSkillList;
    Prune(list);
    if (position < 0 || position >= static_cast<std::int32_t>(list.size())) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(position)].TryGet();
}

void GrassSkillManager::UpdateBallForGrass() {
    auto& state = State();
    Prune(state.grallSkillList);
    // The loop reads a copy because `UpdateShader` can remove its skill from the real list. If A
    // of A, B, C runs out, B still gets slot 2 on this tick; on the next B moves to slot 1 and
    // slot 3 is reset.
    state.tmpList = state.grallSkillList;
    for (std::int32_t p = 0; p < 3; ++p) {
        GrassSkill* skill = p < static_cast<std::int32_t>(state.tmpList.size())
                                ? state.tmpList[static_cast<std::size_t>(p)].TryGet()
                                : nullptr;
        if (skill != nullptr) {
            // Must be set before the call below, which picks its slot by `Index`.
            skill->Index = p + 1;
            skill->UpdateShader();
        } else {
            GrassSkill::UpdateDefaultByIndex(p + 1);
        }
    }
}

// A count outside 0 to 3 matches no entry and leaves all the keywords off.
void GrassSkillManager::SetMaxCount(std::int32_t count) {
    for (std::size_t i = 0; i < KEYWORDS.size(); ++i) {
        if (static_cast<std::int32_t>(i) == count) {
            Orrin::Shader::EnableKeyword(KEYWORDS[i]);
            Orrin::Shader::EnableKeyword(WEAPEN_LIGHT_KEYWORDS[i]);
        } else {
            Orrin::Shader::DisableKeyword(KEYWORDS[i]);
            Orrin::Shader::DisableKeyword(WEAPEN_LIGHT_KEYWORDS[i]);
        }
    }
}

void GrassSkillManager::SetMaxWeaponIntensity(float value) {
    MaxWeaponIntensity = value;
    Orrin::Shader::SetGlobalFloat("MAX_WEAPON_COLOR", value);
}

void GrassSkillManager::Start() {
    SetMaxWeaponIntensity(MaxWeaponIntensity);
}

// The list is shared and each call advances every due clock by a whole frame time, so one updating
// manager per frame is the rule.
void GrassSkillManager::Update() {
    UpdateBallForGrass();
}

}  // namespace Dorva
