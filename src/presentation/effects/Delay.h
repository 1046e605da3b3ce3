#pragma once
// A child of an effect that comes on late: `SetActive` switches its object off and back on
// `delayTime` seconds of game time later. With `useDelayInStart` it does so by itself when it
// starts.
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class Delay final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(Delay, Orrin::ScriptComponent)

public:
    static void Describe(Orrin::Fields<Delay>& fields);

    /// Switches the object off and asks for `DelayFunc` after `delayTime`; the call comes even
    /// though the object is now off.
    void SetActive();
    /// Switches the object on.
    void DelayFunc();

    float delayTime = 1.0f;
    /// Shared by all delays of the running host; true at start.
    static bool useDelayInStart();
    static void setUseDelayInStart(bool use);

protected:
    void Start() override;
};

}  // namespace Dorva
