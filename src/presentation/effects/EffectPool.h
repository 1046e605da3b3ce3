#pragma once
// The hit effects already loaded for one struck object, by effect path: a switched-off one is
// handed out again instead of loaded anew, the same path is refused within 0.1 s of the last
// request for it, and pooled effects past their lifetime are destroyed once they are off.
#include "base/Handle.h"
#include "lua/Stack.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

struct HurtEffect {
    Orrin::Ref<Orrin::SceneObject> m_obj;
    /// Real time when it was made; reuse does not renew it.
    float m_time = 0.0f;
};

class EffectPool {
public:
    static constexpr float MIN_GET_TIME = 0.1f;

    /// The effect object to place on the struck object, or null.
    Orrin::SceneObject* AddEffect(const std::string& path, std::int32_t orderType,
                                  std::int32_t lodLevel, std::int32_t number,
                                  const Lua::Table& soundInfo);
    /// Destroys the pooled effects older than `lifeTime` that are off.
    void CheckTime(float time, float lifeTime);

    std::unordered_map<std::string, float> m_timeDict;
    std::unordered_map<std::string, std::vector<HurtEffect>> m_effectDict;
};

}  // namespace Dorva
