#pragma once
// Ramps one float of a variant's material from `m_minValue` to `m_maxValue` over the warning
// time given with an effect, a marker's way of saying where a hit is about to land.
#include "base/Handle.h"
#include "host/object/Component.h"

#include <string>

namespace Orrin {
class Material;
class SceneObject;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class EffectWarningAnimation final : public Orrin::Component {
    ORRIN_OBJECT(EffectWarningAnimation, Orrin::Component)

public:
    static void Describe(Orrin::Fields<EffectWarningAnimation>& fields);

    /// Starts the ramp over `timeLength` seconds (1 second when negative). Nothing when the
    /// object has no renderer.
    void Play(float timeLength);

    Orrin::Ref<Orrin::SceneObject> m_obj;
    std::string m_shaderKeyValue = "_Inner";
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    /// The renderer's own copy of its material, owned by the renderer.
    Orrin::Ref<Orrin::Material> m_mat;
    bool m_isOpen = false;
    float m_curValue = 0.0f;
    float m_curTime = 0.0f;
    float m_maxTime = 0.0f;

protected:
    void Update() override;
};

}  // namespace Dorva
