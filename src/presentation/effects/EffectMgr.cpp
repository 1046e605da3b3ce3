/*
 * Decides which effects may play under a shared particle limit. An effect offered to AddEffctPro
 * is admitted, admitted after less important ones are switched off, or refused and switched off
 * itself. Admitted effects stay in a list sorted by order type, lowest first, with a running
 * particle total that Update recounts from time to time. Particles of loads in progress are kept
 * in a separate total, which lowers the free number but plays no part in admission. The manager is
 * created on first use and also drives the hit effects and the grass each frame.
 */
#include "presentation/effects/EffectMgr.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/assets/ResMgr.h"
#include "core/framework/Util.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/EffectPro.h"
#include "presentation/imageeffects/GrassSkillManager.h"

#include <algorithm>

namespace Dorva {

namespace {

// The limit is kept outside the manager, so it can be set before one exists and carries over to
// the next one.
struct EffectMgrState {
    Orrin::Ref<EffectMgr> instance;
    std::int32_t maxNumber = 400;
};

EffectMgrState& State() {
    return Orrin::Services::Get<EffectMgrState>();
}

// Destroyed entries read as null, so a null item would match them. The callers of both helpers
// rule out null first.
template <class T>
void Unlist(std::vector<Orrin::Ref<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const Orrin::Ref<T>& ref) { return ref.TryGet() == item; });
    if (it != list.end()) {
        list.erase(it);
    }
}

template <class T>
bool Listed(const std::vector<Orrin::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const Orrin::Ref<T>& ref) { return ref.TryGet() == item; });
}

}  // namespace

ORRIN_DEFINE_TYPE(EffectMgr, "EffectMgr")

EffectMgr::EffectMgr() = default;
EffectMgr::~EffectMgr() = default;

EffectMgr& EffectMgr::GetInstance() {
    auto& state = State();
    if (EffectMgr* existing = state.instance.TryGet()) {
        return *existing;
    }
    auto* object = new Orrin::SceneObject("EffectMgr");
    auto& mgr = object->AddComponent<EffectMgr>();
    // Made here and not in the constructor, which is why Update tests for it.
    mgr.m_hurtMgr = std::make_unique<EffectHurtMgr>();
    mgr.SetEffectMaxNumber(state.maxNumber);
    state.instance = Orrin::Ref<EffectMgr>(&mgr);
    return mgr;
}

// Looks up the state without asking for a manager to be made, so it suits callers that run during
// shutdown.
EffectMgr* EffectMgr::Existing() {
    auto* state = Orrin::Services::Find<EffectMgrState>();
    return state ? state->instance.TryGet() : nullptr;
}

std::int32_t EffectMgr::S_SET_MAX_NUMBER() {
    return State().maxNumber;
}

// Affects only a manager made later; SetEffectMaxNumber also changes the limit of the one in use.
void EffectMgr::setS_SET_MAX_NUMBER(std::int32_t number) {
    State().maxNumber = number;
}

// Returns the host object at once, while the instance arrives under it later. The settings are
// written before the load starts because its completion reads them.
Orrin::SceneObject* EffectMgr::AsyncLoadAddEffect(
    const std::string& path, std::int32_t orderType, std::int32_t lodLevel,
    const Lua::Table& soundInfo, const ObjDelegate& callBack, const std::optional<std::string>& key,
    std::int32_t warningAnimaTime, bool isCheckNumber, bool /*isFullNotLoad*/,
    std::int32_t particleNumber) {
    AssetAnysLoad& host = AssetAnysLoad::Create();
    host.m_lodLevel = lodLevel;
    host.m_orderType = orderType;
    host.m_soundInfo = soundInfo;
    host.m_warningAnimaTime = warningAnimaTime;
    host.m_isEffect = true;
    host.m_isCheckNumber = isCheckNumber;
    host.m_particaleNumber = particleNumber;
    Orrin::SceneObject& object = host.sceneObject();
    if (isCheckNumber && particleNumber > 0) {
        // Recorded before the load starts: its completion releases it.
        GetInstance().AddAssetLoad(&host);
        host.StartLoadResByPath(path, callBack, key);
        return &object;
    }
    // Nothing was reserved on this path, so the bookkeeping is marked as done.
    host.m_isProDecPartcleNumber = true;
    host.StartLoadResByPath(path, callBack, key);
    return &object;
}

void EffectMgr::AddEffct(Orrin::SceneObject* effect, std::int32_t orderType, std::int32_t lodLevel,
                         const Lua::Table& soundInfo, std::int32_t warningAnimaTime,
                         bool isCheckNumber) {
    if (effect == nullptr) {
        Orrin::ThrowArgumentNull("effect");
    }
    EffectPro* pro = nullptr;
    // The object may be a load host, whose effect sits on the loaded instance and not on the host
    // itself. Until the load has completed, GetEffectPro gives null and the host is only switched
    // on below.
    if (auto* load = effect->GetComponent<AssetAnysLoad>()) {
        pro = load->GetEffectPro();
    } else {
        pro = effect->GetComponent<EffectPro>();
    }
    if (pro == nullptr) {
        Orrin::Log::Warning("This effect not effect pro");
        Util::SetActive(effect, true);
        return;
    }
    pro->SetWarningAnimaTime(warningAnimaTime);
    if (isCheckNumber) {
        GetInstance().AddEffctPro(pro, orderType, lodLevel, soundInfo);
    } else {
        pro->SetData(nullptr, orderType, lodLevel, soundInfo);
    }
}

// Loads at once and sets the effect up without a manager, so it is neither listed nor counted
// against the limit.
Orrin::SceneObject* EffectMgr::LoadEffect(const std::string& path, const Lua::Table& soundInfo,
                                          std::int32_t orderType) {
    Orrin::SceneObject* instance = ResMgr::InstantiatePrefab(path);
    if (instance != nullptr) {
        if (auto* pro = instance->GetComponent<EffectPro>()) {
            pro->SetData(nullptr, orderType, 0, soundInfo);
        }
    }
    return instance;
}

bool EffectMgr::IsParticleFull() {
    return GetInstance().IsFull();
}

bool EffectMgr::IsAddHurtEffect(std::int32_t, std::int32_t, std::int32_t) {
    GetInstance();
    return false;
}

void EffectMgr::ProAllHurtEffect(const Lua::Table& playerPool, const Lua::Table& totalPool) {
    GetInstance().m_hurtMgr->AddHurtPool(playerPool, totalPool);
}

void EffectMgr::SetHurtEffectConfig(const Lua::Table& data) {
    GetInstance().m_hurtMgr->SetData(data);
}

bool EffectMgr::AddEffctPro(EffectPro* effect, std::int32_t orderType, std::int32_t lodLevel,
                            const Lua::Table& soundInfo) {
    if (effect == nullptr) {
        Orrin::ThrowArgumentNull("effect");
    }
    // An effect already listed is left as it is, neither set up again nor switched off, though the
    // answer is false.
    if (Listed(m_list, effect)) {
        return false;
    }
    // An effect whose set-up would not run would stay listed with no timer to end it.
    bool accepted = effect->CanSetUp() && IsCanAddEffect(*effect, orderType);
    // CanSetUp is asked first because IsCanAddEffect can switch other effects off; they should not
    // make way for an effect that cannot start.
    if (accepted) {
        AddEffectToList(*effect, orderType, lodLevel, soundInfo);
    }
    effect->SetToActive(accepted);
    return accepted;
}

// The limit is tested against the total before the newcomer is added, so it can be overshot: at
// 390 of 400, an effect of 50 is admitted and brings the total to 440. Effects without particles
// always pass.
bool EffectMgr::IsCanAddEffect(EffectPro& effect, std::int32_t orderType) {
    std::int32_t number = effect.GetNumber();
    if (m_curNumbers >= m_curMaxNumbers && number > 0) {
        return IsRemoveListItem(orderType, number);
    }
    return true;
}

// Looks from the back of the sorted list for enough particles among effects of a higher order
// type. For a newcomer of order 2 needing 30, entries of order 3 with 20 and order 4 with 15 leave
// 15 and then -5, so both are switched off.
bool EffectMgr::IsRemoveListItem(std::int32_t orderType, std::int32_t number) {
    int stop = -1;
    for (int i = static_cast<int>(m_list.size()) - 1; i >= 0; --i) {
        EffectPro* entry = m_list[static_cast<std::size_t>(i)].TryGet();
        if (entry == nullptr || entry->m_orderType <= orderType) {
            continue;
        }
        number -= entry->GetNumber();
        if (number <= 0) {
            stop = i;
            break;
        }
    }
    // If all of them together would not suffice, nothing is switched off and the newcomer is
    // refused.
    if (stop < 0) {
        return false;
    }
    // Switching an effect off unlists it: walk a copy.
    std::vector<Orrin::Ref<EffectPro>> evicted(m_list.begin() + stop, m_list.end());
    for (const auto& ref : evicted) {
        EffectPro* entry = ref.TryGet();
        if (entry != nullptr && entry->sceneObject().activeInHierarchy()) {
            entry->SetToActive(false);
        }
    }
    return true;
}

// The set-up comes first, as the effect's order type must be known before ProOrder sorts by it.
void EffectMgr::AddEffectToList(EffectPro& effect, std::int32_t orderType, std::int32_t lodLevel,
                                const Lua::Table& soundInfo) {
    effect.SetData(this, orderType, lodLevel, soundInfo);
    m_list.emplace_back(&effect);
    m_curNumbers += effect.GetNumber();
    ProOrder();
}

// Two destroyed entries compare as equal, which keeps this the strict weak ordering that
// std::stable_sort requires.
bool EffectMgr::SortByOrder(const Orrin::Ref<EffectPro>& a, const Orrin::Ref<EffectPro>& b) {
    // Destroyed entries sort last; they are kept and skipped.
    EffectPro* left = a.TryGet();
    EffectPro* right = b.TryGet();
    if (left == nullptr || right == nullptr) {
        return left != nullptr && right == nullptr;
    }
    return left->m_orderType < right->m_orderType;
}

// The stable sort keeps effects of equal order in the order they were added, so the newest of them
// is the first to be evicted.
void EffectMgr::ProOrder() {
    std::stable_sort(m_list.begin(), m_list.end(), &EffectMgr::SortByOrder);
}

// Switches nothing off: a lower limit takes effect at the next admission.
void EffectMgr::SetEffectMaxNumber(std::int32_t number) {
    State().maxNumber = number;
    m_curMaxNumbers = number;
}

void EffectMgr::SetEffectLodLevel(std::int32_t level) {
    if (m_curLodlevel != level) {
        m_curLodlevel = level;
    }
}

// The total drops only for a listed effect, so a second call for the same one changes nothing.
void EffectMgr::RemoveEffect(EffectPro* effect) {
    if (effect == nullptr || !Listed(m_list, effect)) {
        return;
    }
    m_curNumbers -= effect->GetNumber();
    Unlist(m_list, effect);
}

// Rebuilds the total from effects that are active now. Inactive and destroyed entries stop
// counting but stay in the list.
void EffectMgr::UpdateEffectNumber() {
    m_curNumbers = 0;
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        EffectPro* entry = it->TryGet();
        if (entry != nullptr && entry->sceneObject().activeInHierarchy()) {
            m_curNumbers += entry->GetNumber();
        }
    }
}

// With a limit of 400, 250 playing and 60 reserved, 90 are free. The result is negative once the
// limit has been overshot.
std::int32_t EffectMgr::GetFreeNumber() const {
    return m_curMaxNumbers - m_curNumbers - m_loadParticleNumber;
}

void EffectMgr::AddAssetLoad(AssetAnysLoad* load) {
    if (load == nullptr) {
        Orrin::ThrowArgumentNull("load");
    }
    // RemoveAssetLoad subtracts the same field later, so m_particaleNumber must not change while
    // the reservation is held.
    m_loadParticleNumber += load->m_particaleNumber;
    m_loadList.emplace_back(load);
    load->setReservedOn(this);
}

void EffectMgr::RemoveAssetLoad(AssetAnysLoad* load) {
    if (load == nullptr) {
        Orrin::ThrowArgumentNull("load");
    }
    // Only a reservation this manager holds is released, so none is released twice.
    if (!Listed(m_loadList, load)) {
        return;
    }
    m_loadParticleNumber -= load->m_particaleNumber;
    Unlist(m_loadList, load);
    // The link is cleared only if it still points here, so one set by another manager is left
    // alone.
    if (load->reservedOn() == this) {
        load->setReservedOn(nullptr);
    }
}

// The recount timer advances only while effects are listed. The frame that carries it past the
// limit just adds its time, and the next one recounts and restarts it.
void EffectMgr::Update() {
    if (!m_list.empty()) {
        if (m_curTime > static_cast<float>(UPDATE_EFFECT_NUMBER_TIME)) {
            UpdateEffectNumber();
            m_curTime = 0.0f;
        } else {
            m_curTime += static_cast<float>(Orrin::World::Current().times().deltaTime);
        }
    }
    if (m_hurtMgr && m_hurtMgr->hasPools()) {
        m_hurtMgr->CheckTime();
    }
    GrassSkillManager::UpdateBallForGrass();
}

}  // namespace Dorva
