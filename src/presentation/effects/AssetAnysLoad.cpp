/*
 * Loads one prefab asynchronously under a scene object of its own and finishes the set-up when the
 * instance arrives. The start methods store the request's settings in fields, and Completed reads
 * them back later, so they must be set before the load begins. An effect that is to be counted
 * goes to EffectMgr for admission, and one that is not is set up directly. The host can be
 * destroyed while the load is running, so both the load callback and Completed deal with an
 * instance that has nowhere to go.
 */
#include "presentation/effects/AssetAnysLoad.h"

#include "core/assets/ResMgr.h"
#include "core/framework/Util.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectPro.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(AssetAnysLoad, "AssetAnysLoad")

AssetAnysLoad& AssetAnysLoad::Create() {
    auto* host = new Orrin::SceneObject("AssetAnysLoad");
    return host->AddComponent<AssetAnysLoad>();
}

// Makes no reservation itself; EffectMgr::AsyncLoadAddEffect fills the same fields and reserves
// before it starts the load.
void AssetAnysLoad::StartLoadEffectByPath(const std::string& path, std::int32_t orderType,
                                          std::int32_t lodLevel, const Lua::Table& soundInfo,
                                          const ObjDelegate& callBack,
                                          const std::optional<std::string>& key,
                                          std::int32_t warningAnimaTime, bool isCheckNumber,
                                          std::int32_t particleNumber) {
    m_isEffect = true;
    m_orderType = orderType;
    m_lodLevel = lodLevel;
    m_soundInfo = soundInfo;
    m_warningAnimaTime = warningAnimaTime;
    m_isCheckNumber = isCheckNumber;
    m_particaleNumber = particleNumber;
    // With nothing to count, the particle bookkeeping is marked as done from the start.
    if (particleNumber <= 0 || !isCheckNumber) {
        m_isProDecPartcleNumber = true;
    }
    StartLoadResByPath(path, callBack, key);
}

void AssetAnysLoad::StartLoadResByPath(const std::string& path, const ObjDelegate& callBack,
                                       const std::optional<std::string>& key) {
    m_path = path;
    m_key = key;
    if (auto name = Util::GetFileName(path)) {
        sceneObject().setName(*name);
    }
    m_callBack = callBack;
    // The load may outlast the host, so the callback holds a handle and not a bare this. If the
    // host is gone by then, the instance is destroyed, as nobody else would own it.
    Orrin::Ref<AssetAnysLoad> self(this);
    ResMgr::InstantiatePrefabAsyncWithPartent(
        path,
        [self](Orrin::SceneObject* instance) {
            if (AssetAnysLoad* host = self.TryGet()) {
                host->Completed(instance);
            } else if (instance != nullptr) {
                Orrin::Object::Destroy(instance);
            }
        },
        &transform());
}

EffectPro* AssetAnysLoad::GetEffectPro() const {
    return m_effectPro.TryGet();
}

void AssetAnysLoad::setReservedOn(EffectMgr* mgr) {
    m_reservedOn = Orrin::Ref<EffectMgr>(mgr);
}

EffectMgr* AssetAnysLoad::reservedOn() const {
    return m_reservedOn.TryGet();
}

void AssetAnysLoad::Completed(Orrin::SceneObject* instance) {
    if (m_isDestroy) {
        if (instance != nullptr) {
            Orrin::Log::Warning("特效" + instance->name() + "加载回来以后发现父对象已经销毁了");
            Orrin::Object::Destroy(instance);
        }
        return;
    }
    if (!alive()) {
        return;
    }
    // A failed load still reaches the callback below, with a null instance, so the caller gets an
    // answer. A reservation stays held until the host is destroyed.
    if (instance == nullptr) {
        Orrin::Log::Error("AnysLoad Obj " + m_path + " is Null.");
    } else {
        Util::SetParent(&instance->transform(), &transform(), true);
        instance->setTag(sceneObject().tag());
        instance->setLayer(sceneObject().layer());
        auto* effect = instance->GetComponent<EffectPro>();
        if (effect != nullptr) {
            effect->SetAnysLoadObj(instance, this);
        }
        if (m_isEffect) {
            m_effectPro = Orrin::Ref<EffectPro>(effect);
            if (effect == nullptr) {
                Orrin::Log::Warning("This effect path : " + m_path + " not effect pro");
            }
            Util::SetLayerAll(&transform(), sceneObject().layer());
            // While the host is switched off, the effect is only remembered in m_effectPro.
            // EffectMgr::AddEffct can fetch it from there and set it up later.
            if (sceneObject().activeInHierarchy() && effect != nullptr) {
                effect->SetWarningAnimaTime(m_warningAnimaTime);
                if (m_isCheckNumber && m_particaleNumber > 0) {
                    m_isProDecPartcleNumber = true;
                    EffectMgr& mgr = EffectMgr::GetInstance();
                    // Admission comes before the release, so for a moment an admitted effect's
                    // particles count both as playing and as reserved, and never as neither.
                    mgr.AddEffctPro(effect, m_orderType, m_lodLevel, m_soundInfo);
                    ReleaseReservation();
                } else {
                    effect->SetData(nullptr, m_orderType, m_lodLevel, m_soundInfo);
                }
            }
        }
    }
    // Runs last, so the caller sees the instance already parented and set up. A missing key is
    // passed as an empty string.
    if (m_callBack) {
        m_callBack(instance, m_key.value_or(std::string()));
    }
}

void AssetAnysLoad::ReleaseReservation() {
    if (EffectMgr* mgr = m_reservedOn.TryGet()) {
        mgr->RemoveAssetLoad(this);
    }
    // RemoveAssetLoad clears the link only when it finds the reservation; this also clears it when
    // the manager is already gone.
    m_reservedOn = {};
}

void AssetAnysLoad::OnDestroy() {
    // Runs also while scenes unload and the host shuts down: only the manager that recorded
    // the reservation is touched, and no manager is made.
    if (!m_isProDecPartcleNumber || m_reservedOn) {
        m_isProDecPartcleNumber = true;
        ReleaseReservation();
    }
    m_isDestroy = true;
}

}  // namespace Dorva
