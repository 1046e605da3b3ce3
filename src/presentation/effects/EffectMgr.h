#pragma once
// The one manager of effect instances under a particle budget (400 by default). Effects are
// listed by priority (their order type, smaller first); one that does not fit switches off
// effects of lower priority, and loads in flight may reserve particles. The budget in use is
// recounted every 10 seconds of game time.
//
// The manager is an ordinary scene object: when a scene change destroys it, the next
// `GetInstance` makes a fresh one with the budget last set. Its lists keep their entries when
// the effects are destroyed, and every use tests them.
#include "base/Handle.h"
#include "host/object/Component.h"
#include "lua/Stack.h"
#include "presentation/effects/EffectHurtMgr.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orrin {
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class AssetAnysLoad;
class EffectPro;
struct ObjDelegate;

class EffectMgr final : public Orrin::Component {
    ORRIN_OBJECT(EffectMgr, Orrin::Component)

public:
    static constexpr std::int32_t UPDATE_EFFECT_NUMBER_TIME = 10;

    EffectMgr();
    ~EffectMgr() override;

    /// The manager, made (on an object "EffectMgr") when there is none.
    static EffectMgr& GetInstance();
    /// The manager if one exists now, without making one.
    static EffectMgr* Existing();
    /// The budget given to a new manager; every `SetEffectMaxNumber` writes it.
    static std::int32_t S_SET_MAX_NUMBER();
    static void setS_SET_MAX_NUMBER(std::int32_t number);

    /// Loads an effect under a new load host, which it returns; with `isCheckNumber` and a
    /// positive `particleNumber` the host reserves that many particles until the effect is
    /// admitted or the host dies. `isFullNotLoad` has no effect.
    static Orrin::SceneObject* AsyncLoadAddEffect(const std::string& path, std::int32_t orderType,
                                                  std::int32_t lodLevel,
                                                  const Lua::Table& soundInfo,
                                                  const ObjDelegate& callBack,
                                                  const std::optional<std::string>& key,
                                                  std::int32_t warningAnimaTime, bool isCheckNumber,
                                                  bool isFullNotLoad, std::int32_t particleNumber);
    /// Sets up an effect already loaded (or its load host), through admission or outside it.
    static void AddEffct(Orrin::SceneObject* effect, std::int32_t orderType, std::int32_t lodLevel,
                         const Lua::Table& soundInfo, std::int32_t warningAnimaTime,
                         bool isCheckNumber);
    /// Loads an effect at once, outside the budget, at the lowest detail.
    static Orrin::SceneObject* LoadEffect(const std::string& path, const Lua::Table& soundInfo,
                                          std::int32_t orderType);
    static bool IsParticleFull();
    static bool IsAddHurtEffect(std::int32_t effectOwnerType, std::int32_t guid,
                                std::int32_t attackType);
    static void ProAllHurtEffect(const Lua::Table& playerPool, const Lua::Table& totalPool);
    static void SetHurtEffectConfig(const Lua::Table& data);
    static void RemoveHurtEffect(Orrin::Transform* tr) {}

    /// Admits an effect; false (and the effect switched off) when it does not fit or cannot be
    /// set up, or when it is listed already (then nothing changes).
    bool AddEffctPro(EffectPro* effect, std::int32_t orderType, std::int32_t lodLevel,
                     const Lua::Table& soundInfo);
    void SetEffectMaxNumber(std::int32_t number);
    void SetEffectLodLevel(std::int32_t level);
    void RemoveEffect(EffectPro* effect);
    void UpdateEffectNumber();
    std::int32_t GetFreeNumber() const;
    bool IsFull() const { return m_curNumbers >= m_curMaxNumbers; }
    void AddAssetLoad(AssetAnysLoad* load);
    void RemoveAssetLoad(AssetAnysLoad* load);

    std::int32_t m_curNumbers = 0;
    std::vector<Orrin::Ref<EffectPro>> m_list;
    std::int32_t m_curMaxNumbers = 400;
    std::int32_t m_curLodlevel = 0;
    std::vector<Orrin::Ref<AssetAnysLoad>> m_loadList;
    std::int32_t m_loadParticleNumber = 0;

    EffectHurtMgr* hurtMgr() const { return m_hurtMgr.get(); }

protected:
    void Update() override;

private:
    bool IsCanAddEffect(EffectPro& effect, std::int32_t orderType);
    void AddEffectToList(EffectPro& effect, std::int32_t orderType, std::int32_t lodLevel,
                         const Lua::Table& soundInfo);
    void ProOrder();
    static bool SortByOrder(const Orrin::Ref<EffectPro>& a, const Orrin::Ref<EffectPro>& b);
    bool IsRemoveListItem(std::int32_t orderType, std::int32_t number);
    void UpdateEffect(std::int32_t) {}

    float m_curTime = 0.0f;
    std::unique_ptr<EffectHurtMgr> m_hurtMgr;
};

}  // namespace Dorva
