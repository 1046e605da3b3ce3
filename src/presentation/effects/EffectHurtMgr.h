#pragma once
// Caps the hit effects on at once, for the local player's hits and for all hits, and keeps a
// pool of loaded hit effects per struck object. Owned by the effect manager.
#include "base/Handle.h"
#include "lua/Stack.h"
#include "presentation/effects/EffectPool.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class EffectHurtMgr {
public:
    /// Reads "playerPoolNumber", "totalPoolNumber", "checkTime" and "lifeTime" in that order.
    /// Throws `Format` at the first that is missing or does not parse; earlier ones stay set.
    void SetData(const Lua::Table& data);
    /// Starts the hit requests of both arrays as far as the caps leave room. Throws `Argument`
    /// at an element that is not a table; the requests before it keep their effects.
    void AddHurtPool(const Lua::Table& playerPool, const Lua::Table& totalPool);
    void Clear();
    void Update();
    /// The periodic lifetime check, run by the effect manager every frame.
    void CheckTime();
    bool hasPools() const { return true; }

    /// Hit effects on now: entries that are switched off or destroyed leave the list.
    static std::int32_t InUse(std::vector<Orrin::Ref<Orrin::SceneObject>>& list);

    std::vector<Orrin::Ref<Orrin::SceneObject>> m_playerPool;
    std::vector<Orrin::Ref<Orrin::SceneObject>> m_totalPool;
    std::unordered_map<std::int64_t, std::unique_ptr<EffectPool>> m_effectPoolDict;
    std::int32_t m_playerMaxCount = 10;
    std::int32_t m_totalMaxCount = 20;
    float m_checkTime = 0.0f;
    float m_lifeTime = 0.0f;
    float m_lastTime = 0.0f;

private:
    void Run(const Lua::Table& requests, std::int32_t places,
             std::vector<Orrin::Ref<Orrin::SceneObject>>& into);
};

}  // namespace Dorva
