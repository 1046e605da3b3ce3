#pragma once
// On a press of its object, while the object's button (if any) is interactable, looks up the
// scripts' global "AudioMgr" table once and keeps it. It plays nothing itself.
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"
#include "lua/Stack.h"

namespace Dorva {

class ClickSound : public Orrin::ScriptComponent, public Orrin::IPointerDownHandler {
    ORRIN_OBJECT(ClickSound, Orrin::ScriptComponent)
public:
    enum class SoundType { ui_sound_01 = 0, ui_sound_02 = 1 };

    SoundType SoundRes = SoundType::ui_sound_02;

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    const Lua::Table& audioMgr() const { return m_AudioMgr; }

private:
    Lua::Table m_AudioMgr;
};

}  // namespace Dorva
