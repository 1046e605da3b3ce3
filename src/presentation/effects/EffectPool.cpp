/*
 * Hands out hit effects by path, trying a switched-off pooled object before it asks EffectMgr to
 * load another. AddEffect writes both maps, and CheckTime later trims the records it left. The
 * time passed to CheckTime must come from the same unscaled clock that stamps the records.
 */
#include "presentation/effects/EffectPool.h"

#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/EffectMgr.h"

namespace Dorva {

Orrin::SceneObject* EffectPool::AddEffect(const std::string& path, std::int32_t orderType,
                                          std::int32_t lodLevel, std::int32_t number,
                                          const Lua::Table& soundInfo) {
    float now = static_cast<float>(Orrin::World::Current().times().unscaledTime);
    auto last = m_timeDict.find(path);
    bool tooSoon = last != m_timeDict.end() && now - last->second <= MIN_GET_TIME;
    // The time is stored for a refused request too, so each try restarts the window: with requests
    // at 0.00, 0.08 and 0.16 s the last two are both refused.
    m_timeDict[path] = now;
    if (tooSoon) {
        return nullptr;
    }
    auto& records = m_effectDict[path];
    for (const HurtEffect& record : records) {
        Orrin::SceneObject* obj = record.m_obj.TryGet();
        if (obj != nullptr && !obj->activeSelf()) {
            EffectMgr::AddEffct(obj, orderType, lodLevel, soundInfo, 0, true);
            return obj;
        }
    }
    Orrin::SceneObject* host = EffectMgr::AsyncLoadAddEffect(
        path, orderType, lodLevel, soundInfo, {}, std::nullopt, 0, true, false, number);
    records.push_back({Orrin::Ref<Orrin::SceneObject>(host), now});
    return host;
}

void EffectPool::CheckTime(float time, float lifeTime) {
    for (auto& [path, records] : m_effectDict) {
        // Going backwards keeps the indices still to be visited valid after an erase.
        for (std::size_t i = records.size(); i-- > 0;) {
            Orrin::SceneObject* obj = records[i].m_obj.TryGet();
            if (obj != nullptr && time - records[i].m_time > lifeTime && !obj->activeSelf()) {
                Orrin::Object::DestroyImmediate(obj);
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

}  // namespace Dorva
