#pragma once
// Components that tie scene objects to the interactive engine: the listener, and a sound object
// registered for as long as it lives.
#include "host/object/Component.h"

namespace Orrin {

template <class T>
class Fields;

/// When it is the default listener, the engine hears from its object's transform while it is
/// enabled.
class AudioEngineListener final : public Behaviour {
    ORRIN_OBJECT(AudioEngineListener, Behaviour)
public:
    static void Describe(Fields<AudioEngineListener>& fields);

    bool isDefaultListener = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Registers its object with the running engine when it wakes and unregisters it when
/// destroyed. Environment awareness (reverb zones) is a setting the engine keeps for callers.
class AudioEngineObject final : public Component {
    ORRIN_OBJECT(AudioEngineObject, Component)
public:
    static void Describe(Fields<AudioEngineObject>& fields);

    bool isEnvironmentAware = true;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orrin
