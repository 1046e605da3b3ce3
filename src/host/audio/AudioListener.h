#pragma once
// The ears of the plain audio sources: the enabled listener heard from last wins, and its
// transform places it. Without one, plain sources are heard from the world's origin.
#include "host/object/Component.h"

namespace Orrin {

template <class T>
class Fields;

class AudioListener final : public Behaviour {
    ORRIN_OBJECT(AudioListener, Behaviour)
public:
    static void Describe(Fields<AudioListener>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orrin
