#pragma once
// Gives up to three skill lights the slots 1 to 3 (slot 0 is the weapon light), oldest first,
// returns free slots to neutral values, switches the global slot-count keywords and publishes
// the weapon light's greatest intensity. The list belongs to the running host and outlives
// scenes until `Clear`.
#include "host/object/Component.h"

#include <array>
#include <cstdint>

namespace Dorva {

class GrassSkill;

class GrassSkillManager final : public Orrin::Behaviour {
    ORRIN_OBJECT(GrassSkillManager, Orrin::Behaviour)

public:
    static constexpr std::int32_t MAX_SKILL_COUNT = 4;
    static constexpr float MAX_WEAPON_INTENSITY = 0.2f;
    /// The global keywords that say how many lights the shaders take, by count.
    static constexpr std::array<const char*, 4> KEYWORDS{"_SkillCount0", "_SkillCount1",
                                                         "_SkillCount2", "_SkillCount3"};
    static constexpr std::array<const char*, 4> WEAPEN_LIGHT_KEYWORDS{
        "_WEAPONLIGHT0", "_WEAPONLIGHT1", "_WEAPONLIGHT2", "_WEAPONLIGHT3"};

    /// Appends a skill not listed yet, dropping the oldest beyond three.
    static void Add(GrassSkill* skill);
    static void Remove(GrassSkill* skill);
    static void Clear();
    /// One tick of every listed skill, and neutral values for the free slots.
    static void UpdateBallForGrass();
    /// Enables the keywords "_SkillCount" + i and "_WEAPONLIGHT" + i for i = count only.
    static void SetMaxCount(std::int32_t count);
    /// Skills listed now, oldest first.
    static std::int32_t count();
    static GrassSkill* At(std::int32_t position);

    void SetMaxWeaponIntensity(float value);

    float MaxWeaponIntensity = 0.2f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Dorva
