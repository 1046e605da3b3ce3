/*
 * Connects a button's click to a 2D sound: Awake adds the listener, and each click ends in Play,
 * which ignores an empty soundId.
 */
#include "presentation/audio/WSound.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/Button.h"
#include "presentation/audio/SoundListener.h"
#include "presentation/audio/SoundMgr.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(WSound, "WSound")

void WSound::Describe(Orrin::Fields<WSound>& fields) {
    fields.Add("soundId", &WSound::soundId);
}

void WSound::Awake() {
    if (auto* button = sceneObject().GetComponent<Orrin::Button>()) {
        // The listener holds a reference instead of `this`, so a click that comes after this
        // component is gone does nothing.
        Orrin::Ref<WSound> self(this);
        button->onClick().AddListener(Orrin::EventListener<>([self] {
            if (WSound* live = self.TryGet()) {
                live->Play();
            }
        }));
    }
}

void WSound::Play() {
    if (!soundId.empty()) {
        SoundMgr::Play2D(soundId);
    }
}

void RegisterSoundTypes() {
    Orrin::Types::Register<SoundListener>();
    Orrin::Types::Register<WSound>();
}

}  // namespace Dorva
