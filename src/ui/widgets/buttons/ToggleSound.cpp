/*
 * Finds the toggle on its own object at the end of the frame in which it awakes, listens to it,
 * and hands the sound's name to the player when the value turns on. The player and the global
 * switch sit in one state shared by all instances and are read at each play, so a change reaches
 * components that are already listening.
 */
#include "ui/widgets/buttons/ToggleSound.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/Routine.h"
#include "host/object/SceneObject.h"
#include "host/object/TypeInfo.h"
#include "host/ui/Toggle.h"
#include "ui/widgets/buttons/UIToggleButton.h"

ORRIN_DEFINE_TYPE(ToggleSound, "ToggleSound")

namespace {

struct ToggleSoundState {
    ToggleSound::Player player = nullptr;
    bool soundEnable = true;
};

ToggleSoundState& State() {
    return Orrin::Services::Get<ToggleSoundState>();
}

}  // namespace

void ToggleSound::SetPlayer(Player player) {
    State().player = player;
}
bool ToggleSound::soundEnable() {
    return State().soundEnable;
}
void ToggleSound::setSoundEnable(bool enable) {
    State().soundEnable = enable;
}

void ToggleSound::Describe(Orrin::Fields<ToggleSound>& fields) {
    fields.Add("soundId", &ToggleSound::soundId).Add("isEnable", &ToggleSound::isEnable);
}

Orrin::Toggle* ToggleSound::FindToggle() const {
    if (auto* own = sceneObject().GetComponent<Dorva::UIToggleButton>()) {
        return own;
    }
    // The tab button lives with the views, above this layer: it is known by its type's name.
    if (const Orrin::TypeInfo* tab = Orrin::Types::Find("Dorva.UITabButton")) {
        // A type found by name comes without a C++ class here, so the cast checks that the
        // component is a toggle; if not, the general search below decides.
        if (auto* found = dynamic_cast<Orrin::Toggle*>(sceneObject().GetComponent(*tab))) {
            return found;
        }
    }
    return sceneObject().GetComponent<Orrin::Toggle>();
}

void ToggleSound::Awake() {
    // Other components of the template may add their toggle later in this frame.
    Orrin::Ref<ToggleSound> self(this);
    // The reference is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would die with this temporary lambda before the routine resumes.
    StartRoutine([](Orrin::Ref<ToggleSound> self) -> Orrin::Routine {
        co_await Orrin::EndOfFrame();
        // The component may have been destroyed during the wait.
        ToggleSound* live = self.TryGet();
        if (live == nullptr) {
            co_return;
        }
        Orrin::Toggle* toggle = live->FindToggle();
        if (toggle == nullptr) {
            co_return;
        }
        // Holds a reference that can be tested, so a toggle that outlives this component calls
        // nothing.
        toggle->onValueChanged().AddListener(Orrin::EventListener<bool>([self](bool isOn) {
            if (ToggleSound* sound = self.TryGet()) {
                sound->ValueChanged(isOn);
            }
        }));
    }(self));
}

void ToggleSound::ValueChanged(bool isOn) {
    if (isOn) {
        Play();
    }
}

void ToggleSound::Play() {
    ToggleSoundState& state = State();
    if (soundId.empty() || !isEnable || !state.soundEnable || state.player == nullptr) {
        return;
    }
    state.player(soundId);
}
