#pragma once
// On an effect object: hands its shake curve to the main camera's shake. While the game runs,
// only an object tagged "TShake" shakes by itself when switched on (as a clip shake, order -1);
// others wait for their effect to call `StartShake`. In previews every one shakes when switched
// on. Switching the object off while the game runs stops the shake it asked for.
#include "base/Handle.h"
#include "base/math/AnimationCurve.h"
#include "host/object/Component.h"

#include <memory>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class ShakeCamera;

class ShakeCameraData : public Orrin::Behaviour {
    ORRIN_OBJECT(ShakeCameraData, Orrin::Behaviour)
public:
    ShakeCameraData() = default;
    static void Describe(Orrin::Fields<ShakeCameraData>& fields);

    /// Finds the main camera's shake when none is known yet, then asks it to shake.
    void StartShake(int orderType);
    void Shake() { StartShake(m_orderType); }
    /// Takes the main camera's shake, adding one to the main camera's object when it has none.
    void InitCamera();

    std::shared_ptr<Orrin::AnimationCurve> shakeCurve;
    float fps = 45;
    int m_orderType = 6;
    ShakeCamera* shakeCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Orrin::Ref<ShakeCamera> m_shakeCamera;
};

}  // namespace Dorva
