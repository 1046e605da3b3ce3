#pragma once
// The component at the root of every effect template. Set up with an order type and a
// quality, it picks its detail variant (the children "lod1" to "lod3"), shakes the camera for
// the order types that shake, plays its sound, switches itself off when its play length has
// passed, pauses scene effects nobody sees, and starts a warning ramp. A manager that listed
// it is told when it goes off, which is the one way it leaves the budget.
//
// Scripts see it through its bases: it is handed to and from the effect manager.
#include "base/Handle.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "lua/Stack.h"
#include "presentation/effects/EffectData.h"

#include <cstdint>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class AssetAnysLoad;
class EffectMgr;

class EffectPro final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(EffectPro, Orrin::ScriptComponent)

public:
    /// Order types: a smaller value has the higher priority in the budget.
    enum class EFFECT_ORDER {
        TIMELINE = -1,
        LOCAL_PLAYER = 0,
        BOSS = 1,
        LOCAL_PET = 2,
        OPPONENT_PLAYER = 3,
        OPPONENT_MONSTER = 4,
        TEAM_MATE = 5,
        SCENE = 6,
        SERVER_PLAYER = 7,
        PET = 8,
        MONSTER = 9,
        NPC = 10,
        UI = -2,
        UNKNOWN = 100,
    };

    static constexpr const char* LOD_STR_NAME = "lod";
    static constexpr std::int32_t LOD_LEVEL_NUMBER = 3;
    static constexpr std::int32_t SCENE_EFFECT = 6;
    static constexpr std::int32_t LOD_HEIGHT = 1;
    static constexpr std::int32_t LOD_MID = 2;
    static constexpr std::int32_t LOD_LOW = 3;
    static constexpr const char* SOUND_TYPE_2D = "0";
    static constexpr const char* SOUND_TYPE_3D = "1";
    static constexpr std::uint32_t PLAY_ID_NONE = 0;
    static constexpr const char* ROLE_SOUND_EVENT = "Stop_Sound_Role";
    static constexpr const char* PET_SOUND_EVENT = "Stop_Sound_Pet";
    static constexpr const char* MONSTER_SOUND_EVENT = "Stop_Monster_Boss";
    static constexpr const char* DIFFERENT_PLAYER = "DifferentPlayer";
    static constexpr float PARTICAL_LOOP_MAXTIME = 10.0f;

    static void Describe(Orrin::Fields<EffectPro>& fields);

    /// Set-up for a manager (or none), an order type, a quality and a sound table (the first
    /// table given stays). Nothing while the effect's load host sits under an inactive parent.
    void SetData(EffectMgr* mgr, std::int32_t orderType, std::int32_t lodLevel,
                 const Lua::Table& soundInfo);
    /// Maps a quality to a detail level and applies it when it changed; true when applied.
    bool SetLodLevel(std::int32_t quality);
    /// Switches the load host's object when there is one, else the effect's own.
    void SetToActive(bool isActive);
    void SetAnysLoadObj(Orrin::SceneObject* obj, AssetAnysLoad* com);
    void SetWarningAnimaTime(std::int32_t milliseconds) { m_warningAnimationTime = milliseconds; }
    void PlayWarningAnima(std::int32_t milliseconds);
    /// The particle count of the current record; 0 before the first set-up.
    std::int32_t GetNumber() const;
    EffectData* GetCurData();
    float GetUseTime() const;
    /// The longest record (10 for a looping one), or -1 with no records.
    float GetMaxLength() const;
    void ProCallBackInSceen(std::int32_t lodLevel, bool isInScreen);
    /// False while the effect's load host sits under an inactive parent: set-up would not
    /// run, so a manager must not list it.
    bool CanSetUp() const;

    // For the tools that build the records; the running game never calls them.
    void StartCountData();
    void RestoreLodObj();
    void CountParticalNumber();
    void CountTrisNumber();
    void ClearAllData() { m_lodDatas.clear(); }

    std::int32_t m_orderType = SCENE_EFFECT;
    std::int32_t m_lodLevel = 0;
    std::vector<EffectData> m_lodDatas;
    Orrin::Ref<EffectMgr> m_mgr;
    bool m_isProOk = false;
    bool m_initOk = false;
    bool m_inScreen = false;
    Orrin::Ref<Orrin::Component> m_shakeData;
    bool m_isShake = false;
    bool m_isSetDataOk = false;
    Orrin::Ref<Orrin::SceneObject> m_anysObj;
    Orrin::Ref<AssetAnysLoad> m_load;
    bool m_initInScreen = false;
    Lua::Table m_soundInfo;
    std::uint32_t m_soundPlayingId = PLAY_ID_NONE;
    std::uint64_t m_soundObjId = 0;
    bool m_isWaitSetAcitve = false;
    std::int32_t m_warningAnimationTime = 0;
    bool m_isProDecNumber = false;
    float m_activeTime = 0.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyLodLevel(std::int32_t level);
    void TryShake();
    void RestartSound();
    Orrin::Routine SetUpSceneLater();
    Orrin::Routine SwitchOffLater(float seconds);
    Orrin::Routine PlaySound();

    /// The record in use, by position in `m_lodDatas`; -1 for none.
    int m_current = -1;
    Orrin::RoutineHandle m_soundRoutine;
};

}  // namespace Dorva
