/*
 * Carries one effect instance from set-up to switch-off. SetData stores the order type and
 * manager, activates the objects, selects a detail record and then starts the shake, switch-off
 * timer, warning ramp and sound; OnDisable ends what is still running and reports to the manager.
 * The record chosen by m_current supplies the particle count, the play length and the target of
 * screen reports. Waiting work runs in routines, so the order in which they are stopped and
 * started matters.
 */
#include "presentation/effects/EffectPro.h"

#include "core/framework/Util.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "presentation/audio/SoundMgr.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/Delay.h"
#include "presentation/effects/EffectHost.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectWarningAnimation.h"
#include "presentation/effects/ScriptTables.h"

#include <algorithm>
#include <string>

namespace Dorva {

namespace {

bool Shakes(std::int32_t orderType) {
    return orderType == 0 || orderType == 1 || orderType == EffectPro::SCENE_EFFECT;
}

// These types get their sound back when merely switched on again; the others get it only through
// SetData.
bool ResoundsOnEnable(std::int32_t orderType) {
    return orderType == EffectPro::SCENE_EFFECT || orderType == -2;
}

/// The sound events posted when a looping effect of this order type goes off; none for types
/// whose sound is stopped by its id instead.
std::vector<const char*> LoopStopEvents(std::int32_t orderType) {
    switch (orderType) {
        case 0:
            return {EffectPro::ROLE_SOUND_EVENT};
        case 1:
        case 9:
            return {EffectPro::MONSTER_SOUND_EVENT, EffectPro::ROLE_SOUND_EVENT};
        case 2:
        case 8:
            return {EffectPro::PET_SOUND_EVENT};
        default:
            return {};
    }
}

// Looks at direct children only and returns the first whose name matches exactly, such as "lod2".
Orrin::SceneObject* LodChild(Orrin::SceneObject& obj, std::int32_t level) {
    std::string name = EffectPro::LOD_STR_NAME + std::to_string(level);
    Orrin::Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (t.GetChild(i).sceneObject().name() == name) {
            return &t.GetChild(i).sceneObject();
        }
    }
    return nullptr;
}

}  // namespace

ORRIN_DEFINE_TYPE(EffectPro, "EffectPro")

void EffectPro::Describe(Orrin::Fields<EffectPro>& fields) {
    fields.Add("m_orderType", &EffectPro::m_orderType)
        .Add("m_lodLevel", &EffectPro::m_lodLevel)
        .Add("m_lodDatas", &EffectPro::m_lodDatas);
}

// The parent of the load host is tested, not the host itself, so a host that is merely switched
// off does not block set-up. No host, or a host without a parent, also passes.
bool EffectPro::CanSetUp() const {
    AssetAnysLoad* load = m_load.TryGet();
    if (load == nullptr) {
        return true;
    }
    Orrin::Transform* parent = load->transform().parent();
    return parent == nullptr || parent->sceneObject().activeInHierarchy();
}

void EffectPro::SetData(EffectMgr* mgr, std::int32_t orderType, std::int32_t lodLevel,
                        const Lua::Table& soundInfo) {
    if (!CanSetUp()) {
        return;
    }
    m_isSetDataOk = true;
    m_mgr = Orrin::Ref<EffectMgr>(mgr);
    m_orderType = orderType;
    // A reused effect keeps its first sound table, whatever a later call passes.
    if (!m_soundInfo) {
        m_soundInfo = soundInfo;
    }
    if (!m_initOk) {
        m_shakeData = Orrin::Ref<Orrin::Component>(EffectHost::FindShake(sceneObject()));
        m_initOk = true;
    }
    // The order type is stored before anything is activated because OnEnable reads it to decide on
    // shake and sound.
    if (Orrin::Transform* parent = transform().parent()) {
        Util::SetActive(&parent->sceneObject(), true);
    }
    Util::SetActive(&sceneObject(), true);
    SetLodLevel(lodLevel);
    m_activeTime = static_cast<float>(Orrin::World::Current().times().unscaledTime);
    m_inScreen = false;
    TryShake();
    if (EffectData* data = GetCurData()) {
        if (m_orderType == SCENE_EFFECT) {
            // The watcher may outlive this component (a script can destroy it and keep the
            // object): it reaches it through a checked handle.
            Orrin::Ref<EffectPro> self(this);
            data->Play(InScreenCallback([self](std::int32_t level, bool visible) {
                if (EffectPro* live = self.TryGet()) {
                    live->ProCallBackInSceen(level, visible);
                }
            }));
        }
        // On reuse, a timer left from the previous play would switch the effect off too early, so
        // all routines are stopped before the new one starts.
        if (!data->m_isLoop) {
            StopAllRoutines();
            m_isWaitSetAcitve = true;
            StartRoutine(SwitchOffLater(data->m_length));
        }
        if (m_warningAnimationTime > 0) {
            PlayWarningAnima(m_warningAnimationTime);
        }
    }
    // This has to follow the timer block, whose StopAllRoutines would also end a sound routine
    // started earlier.
    if (m_soundInfo) {
        RestartSound();
    }
}

bool EffectPro::SetLodLevel(std::int32_t quality) {
    // Quality and level run in opposite directions: quality 3 or more gives level 1, 2 gives 2,
    // and 1 or less gives 3.
    std::int32_t level = quality >= 3 ? LOD_HEIGHT : quality == 2 ? LOD_MID : LOD_LOW;
    // The first call applies the level even if m_lodLevel already equals it, since no record has
    // been selected yet.
    if (m_isProOk && m_lodLevel == level) {
        return false;
    }
    m_lodLevel = level;
    ApplyLodLevel(level);
    m_isProOk = true;
    return true;
}

void EffectPro::ApplyLodLevel(std::int32_t level) {
    level = std::clamp(level, 1, LOD_LEVEL_NUMBER);
    // Without records the effect's own object becomes the single record, whatever the level.
    if (m_lodDatas.empty()) {
        EffectData data;
        data.SetData(&sceneObject());
        m_lodDatas.push_back(std::move(data));
        m_current = 0;
        Util::SetActive(&sceneObject(), true);
        return;
    }
    int count = static_cast<int>(m_lodDatas.size());
    int chosen = level - 1;  // may name no record: then every record goes off first
    // Records are chosen by position, not by their own m_lodLevel. With two records and level 3,
    // chosen is 2 and matches neither, so both go off; m_current becomes 1 and that record is
    // switched on again below.
    m_current = m_lodLevel > count ? count - 1 : level - 1;
    for (int i = 0; i < count; ++i) {
        if (i == chosen) {
            continue;
        }
        if (Orrin::SceneObject* obj = m_lodDatas[static_cast<std::size_t>(i)].m_obj.TryGet()) {
            Util::SetActive(obj, false);
        }
    }
    if (Orrin::SceneObject* obj = m_lodDatas[static_cast<std::size_t>(m_current)].m_obj.TryGet()) {
        Util::SetActive(obj, true);
    }
}

void EffectPro::SetToActive(bool isActive) {
    if (AssetAnysLoad* load = m_load.TryGet()) {
        Util::SetActive(&load->sceneObject(), isActive);
    } else {
        Util::SetActive(&sceneObject(), isActive);
    }
}

// The two handles serve different ends: m_load decides which object SetToActive switches and
// whether set-up may run, while m_anysObj is destroyed together with this component.
void EffectPro::SetAnysLoadObj(Orrin::SceneObject* obj, AssetAnysLoad* com) {
    m_anysObj = Orrin::Ref<Orrin::SceneObject>(obj);
    m_load = Orrin::Ref<AssetAnysLoad>(com);
}

void EffectPro::PlayWarningAnima(std::int32_t milliseconds) {
    EffectData* data = GetCurData();
    Orrin::SceneObject* obj = data ? data->m_obj.TryGet() : nullptr;
    if (obj == nullptr) {
        return;
    }
    if (auto* warning = obj->GetComponent<EffectWarningAnimation>()) {
        // The ramp takes seconds, so 1500 ms becomes 1.5.
        warning->Play(static_cast<float>(milliseconds) / 1000.0f);
    }
}

// The bounds test covers both the initial -1 and a record list cleared after m_current was set.
std::int32_t EffectPro::GetNumber() const {
    return m_current >= 0 && m_current < static_cast<int>(m_lodDatas.size())
               ? m_lodDatas[static_cast<std::size_t>(m_current)].m_number
               : 0;
}

// The pointer leads into m_lodDatas, so it must not be kept across a change to that list.
EffectData* EffectPro::GetCurData() {
    return m_current >= 0 && m_current < static_cast<int>(m_lodDatas.size())
               ? &m_lodDatas[static_cast<std::size_t>(m_current)]
               : nullptr;
}

float EffectPro::GetUseTime() const {
    return static_cast<float>(Orrin::World::Current().times().unscaledTime) - m_activeTime;
}

float EffectPro::GetMaxLength() const {
    if (m_lodDatas.empty()) {
        return -1.0f;
    }
    float longest = -1.0f;
    for (auto it = m_lodDatas.rbegin(); it != m_lodDatas.rend(); ++it) {
        // One looping or negative length decides the result at once: lengths 2 and 3.5 give 3.5,
        // but 12 beside a loop gives 10.
        if (it->m_isLoop || it->m_length < 0.0f) {
            return PARTICAL_LOOP_MAXTIME;
        }
        longest = std::max(longest, it->m_length);
    }
    return longest;
}

void EffectPro::ProCallBackInSceen(std::int32_t, bool isInScreen) {
    if (m_isProDecNumber) {
        return;
    }
    // m_initInScreen lets the first report through even when it says "not visible", which equals
    // the starting value of m_inScreen.
    if (m_initInScreen && isInScreen == m_inScreen) {
        return;
    }
    m_initInScreen = true;
    m_inScreen = isInScreen;
    if (m_orderType != SCENE_EFFECT) {
        return;
    }
    if (EffectData* data = GetCurData()) {
        if (isInScreen) {
            data->ResumePartical();
        } else {
            data->PausePartical();
        }
    }
}

// Several callers try this, and the first one to find the component, the set-up and a fitting
// order type starts the shake. OnDisable clears m_isShake, so there is at most one shake per
// activation.
void EffectPro::TryShake() {
    Orrin::Component* shake = m_shakeData.TryGet();
    if (shake == nullptr || m_isShake || !m_isSetDataOk || !Shakes(m_orderType)) {
        return;
    }
    m_isShake = true;
    EffectHost::StartShake(*shake, m_orderType);
}

// OnEnable and SetData may both ask for the sound in one activation. Stopping the earlier routine
// during its one-frame wait keeps the event from being posted twice.
void EffectPro::RestartSound() {
    StopRoutine(m_soundRoutine);
    m_soundRoutine = StartRoutine(PlaySound());
}

void EffectPro::Start() {
    if (EffectHost::isRunGame() && m_orderType == SCENE_EFFECT) {
        StartRoutine(SetUpSceneLater());
    }
    m_shakeData = Orrin::Ref<Orrin::Component>(EffectHost::FindShake(sceneObject()));
}

// The frame's wait lets a manager's SetData come first. Otherwise the scene effect sets itself up
// with no manager, and so outside the budget.
Orrin::Routine EffectPro::SetUpSceneLater() {
    co_await Orrin::NextFrame();
    if (m_orderType == SCENE_EFFECT && !m_isSetDataOk) {
        SetData(nullptr, SCENE_EFFECT, Util::GetLodLevel(), m_soundInfo);
    }
}

Orrin::Routine EffectPro::SwitchOffLater(float seconds) {
    co_await Orrin::Seconds(seconds);
    // The flag is cleared before switching off so that OnDisable does not call StopAllRoutines
    // from within this very routine.
    m_isWaitSetAcitve = false;
    SetToActive(false);
}

Orrin::Routine EffectPro::PlaySound() {
    co_await Orrin::NextFrame();
    if (!m_soundInfo || !sceneObject().activeInHierarchy()) {
        co_return;
    }
    std::optional<std::string> is3d = TableText(m_soundInfo, "is3d");
    std::optional<std::string> eventId = TableText(m_soundInfo, "eventId");
    if (!is3d || !eventId) {
        co_return;
    }
    // A 2D sound needs no sound object, so m_soundObjId stays as it is; any other is3d value is
    // played as 3D.
    if (*is3d == SOUND_TYPE_2D) {
        m_soundPlayingId = SoundMgr::Play2D(*eventId);
        co_return;
    }
    if (m_soundObjId == 0) {
        m_soundObjId = SoundMgr::RegisterObject(&sceneObject());
    }
    m_soundPlayingId = SoundMgr::PlayObject(m_soundObjId, *eventId, 0);
    if (m_soundObjId != 0) {
        if (m_orderType == static_cast<std::int32_t>(EFFECT_ORDER::SERVER_PLAYER)) {
            SoundMgr::SetObjectRTPCValue(m_soundObjId, DIFFERENT_PLAYER, 1.0f);
        } else if (m_orderType == static_cast<std::int32_t>(EFFECT_ORDER::LOCAL_PLAYER)) {
            SoundMgr::SetObjectRTPCValue(m_soundObjId, DIFFERENT_PLAYER, 0.0f);
        }
    }
    // Keeps the sound at the effect's position frame by frame. OnDisable ends the loop by setting
    // the id to 0.
    while (m_soundObjId != 0) {
        SoundMgr::SetObjectPosition(m_soundObjId, &transform());
        co_await Orrin::NextFrame();
    }
}

void EffectPro::OnEnable() {
    m_isProDecNumber = false;
    // Does nothing before the first set-up, but shakes again when an effect already set up is
    // switched back on.
    TryShake();
    if (ResoundsOnEnable(m_orderType) && m_soundInfo) {
        RestartSound();
    }
}

void EffectPro::OnDisable() {
    m_isProDecNumber = true;
    if (EffectMgr* mgr = m_mgr.TryGet()) {
        mgr->RemoveEffect(this);
    }
    // A timer still pending means the effect was switched off early; left alone, it could cut
    // short the next activation.
    if (m_isWaitSetAcitve) {
        m_isWaitSetAcitve = false;
        StopAllRoutines();
    }
    m_isShake = false;
    EffectData* data = GetCurData();
    if (data && data->m_isLoop) {
        std::vector<const char*> events = LoopStopEvents(m_orderType);
        // The stop events are posted on the sound object, so this must run before it is
        // unregistered below. A 2D sound has no such object and is stopped by its playing id, even
        // for types that have stop events.
        if (m_soundObjId != 0 && !events.empty()) {
            for (const char* event : events) {
                SoundMgr::PlayObject(m_soundObjId, event, 0);
            }
        } else {
            SoundMgr::Stop(m_soundPlayingId);
            m_soundPlayingId = PLAY_ID_NONE;
        }
    }
    if (m_soundObjId != 0) {
        SoundMgr::UnregisterObject(m_soundObjId);
        m_soundObjId = 0;
    }
}

void EffectPro::OnDestroy() {
    if (Orrin::SceneObject* instance = m_anysObj.TryGet()) {
        Orrin::Object::Destroy(instance);
    }
}

// Missing levels are skipped, so a template with only "lod1" and "lod3" gets two records at
// positions 0 and 1. A template with none gets one record for its root.
void EffectPro::StartCountData() {
    m_lodDatas.clear();
    for (std::int32_t i = 1; i <= LOD_LEVEL_NUMBER; ++i) {
        if (Orrin::SceneObject* child = LodChild(sceneObject(), i)) {
            EffectData data;
            data.m_lodLevel = i;
            data.SetData(child);
            m_lodDatas.push_back(std::move(data));
        }
    }
    if (m_lodDatas.empty()) {
        EffectData data;
        data.m_lodLevel = m_lodLevel;
        data.SetData(&sceneObject());
        m_lodDatas.push_back(std::move(data));
    }
    for (EffectData& data : m_lodDatas) {
        Util::SetActive(data.m_obj.TryGet(), true);
    }
    TryShake();
}

// Only the object and delay handles are renewed; the other values in each record stay. A level
// whose child is gone falls back to the root object.
void EffectPro::RestoreLodObj() {
    for (EffectData& data : m_lodDatas) {
        Orrin::SceneObject* obj = LodChild(sceneObject(), data.m_lodLevel);
        if (obj == nullptr) {
            obj = &sceneObject();
        }
        data.m_obj = Orrin::Ref<Orrin::SceneObject>(obj);
        std::vector<Delay*> delays;
        obj->GetComponentsInChildren(delays, true);
        data.m_delays.assign(delays.begin(), delays.end());
    }
}

void EffectPro::CountParticalNumber() {
    for (auto it = m_lodDatas.rbegin(); it != m_lodDatas.rend(); ++it) {
        it->CountParticalNumber();
    }
}

void EffectPro::CountTrisNumber() {
    for (auto it = m_lodDatas.rbegin(); it != m_lodDatas.rend(); ++it) {
        it->CountTrisNumber();
    }
}

}  // namespace Dorva
