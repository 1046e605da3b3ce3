#pragma once
// The load host: a scene object made for one asynchronous load, under which the instance is
// placed. For an effect load it hands the instance's effect to the manager when the load
// completes, and it carries the particles reserved while the load is in flight.
//
// A reservation is released on the manager that recorded it, and only once: at admission,
// or when the host is destroyed still holding it.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/object/Component.h"
#include "lua/Stack.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class EffectMgr;
class EffectPro;

/// A load's answer: the instance (or nil) and the caller's key.
struct ObjDelegate : Orrin::Callback<ObjDelegate, void(Orrin::SceneObject*, std::string)> {
    using Callback::Callback;
};

class AssetAnysLoad final : public Orrin::Component {
    ORRIN_OBJECT(AssetAnysLoad, Orrin::Component)

public:
    /// A new scene object carrying a new host.
    static AssetAnysLoad& Create();

    void StartLoadEffectByPath(const std::string& path, std::int32_t orderType,
                               std::int32_t lodLevel, const Lua::Table& soundInfo,
                               const ObjDelegate& callBack, const std::optional<std::string>& key,
                               std::int32_t warningAnimaTime, bool isCheckNumber,
                               std::int32_t particleNumber);
    /// Renames the host after the file and starts the load under it.
    void StartLoadResByPath(const std::string& path, const ObjDelegate& callBack,
                            const std::optional<std::string>& key);
    EffectPro* GetEffectPro() const;

    /// The manager holding this host's reservation, for the manager's own bookkeeping.
    void setReservedOn(EffectMgr* mgr);
    EffectMgr* reservedOn() const;

    std::int32_t m_particaleNumber = 0;
    std::string m_path;
    std::optional<std::string> m_key;
    ObjDelegate m_callBack;
    bool m_isEffect = false;
    std::int32_t m_lodLevel = 0;
    std::int32_t m_orderType = 0;
    Lua::Table m_soundInfo;
    Orrin::Ref<EffectPro> m_effectPro;
    std::int32_t m_warningAnimaTime = 0;
    bool m_isCheckNumber = false;
    bool m_isDestroy = false;
    bool m_isProDecPartcleNumber = false;

protected:
    void OnDestroy() override;

private:
    void Completed(Orrin::SceneObject* instance);
    void ReleaseReservation();

    Orrin::Ref<EffectMgr> m_reservedOn;
};

}  // namespace Dorva
