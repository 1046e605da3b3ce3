#pragma once
// Switches an effect object between its variants, the direct children "lod1" to "lod3": the
// wanted level or the nearest better one, else the first that exists.
#include "base/Handle.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class ParticleSetLod final : public Orrin::Behaviour {
    ORRIN_OBJECT(ParticleSetLod, Orrin::Behaviour)

public:
    static constexpr const char* LOD_STR_NAME = "lod";
    static constexpr std::int32_t LOD_LEVEL_NUMBER = 3;

    /// False when this level was applied before; otherwise applies it and answers true.
    bool Play(std::int32_t lodLevel);

    std::int32_t m_lodLevel = 0;
    bool m_isProOk = false;
    float m_length = 0.0f;
    bool initOk = false;
    Orrin::Ref<Orrin::SceneObject> m_curObj;

private:
    void Apply(std::int32_t level);
};

}  // namespace Dorva
