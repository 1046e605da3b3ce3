#pragma once
// The component that holds the engine's start-up settings and starts it.
#include "host/audio/AudioResult.h"
#include "host/audio/AudioSettings.h"
#include "host/object/Component.h"

namespace Orrin {

template <class T>
class Fields;

class AudioEngineStartup final : public Behaviour {
    ORRIN_OBJECT(AudioEngineStartup, Behaviour)
public:
    static void Describe(Fields<AudioEngineStartup>& fields);

    AudioSettings settings;

    /// Starts the engine with `settings` (or gives it the new ones) and adds the frame's mixing.
    AudioResult StartEngine();
};

/// Stops the engine when its object is destroyed or the application quits.
class AudioEngineTerminator final : public Component {
    ORRIN_OBJECT(AudioEngineTerminator, Component)
private:
    void OnDestroy() override;
    void OnApplicationQuit() override;
};

}  // namespace Orrin
