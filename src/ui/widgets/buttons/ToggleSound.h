#pragma once
// Plays a click sound when the toggle on its object is turned on. The sound is played through a
// hook set by the client, since sound playing lives above the interface.
#include "host/object/ScriptComponent.h"

#include <string>
#include <string_view>

namespace Orrin {
class Toggle;
template <class T>
class Fields;
}  // namespace Orrin

class ToggleSound : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ToggleSound, Orrin::ScriptComponent)
public:
    using Player = void (*)(std::string_view soundEvent);
    /// How a 2D sound event is played; without one nothing plays.
    static void SetPlayer(Player player);

    /// Off mutes every toggle sound.
    static bool soundEnable();
    static void setSoundEnable(bool enable);

    static void Describe(Orrin::Fields<ToggleSound>& fields);

    std::string soundId = "Button_click";
    bool isEnable = true;

    /// Plays only when the toggle turned on.
    void ValueChanged(bool isOn);
    void Play();

protected:
    void Awake() override;

private:
    /// The toggle to listen to: the on/off toggle first, then a tab button, then any toggle.
    Orrin::Toggle* FindToggle() const;
};
