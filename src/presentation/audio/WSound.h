#pragma once
// Placed on a button: each click posts `soundId` as a 2D sound through the sound manager.
#include "host/object/Component.h"
#include "host/object/Fields.h"

#include <string>

namespace Dorva {

class WSound final : public Orrin::Behaviour {
    ORRIN_OBJECT(WSound, Orrin::Behaviour)
public:
    static void Describe(Orrin::Fields<WSound>& fields);

    /// The event a click posts; none when empty.
    std::string soundId = "Button_click";

    void Play();

private:
    void Awake() override;
};

/// Lets templates name the sound manager's components (`SoundListener`, `WSound`).
void RegisterSoundTypes();

}  // namespace Dorva
