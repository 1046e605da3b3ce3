/*
 * Caches a script table on a press, so that later presses skip the lookup.
 */
#include "core/forwarding/ClickSound.h"

#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/Button.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ClickSound, "ClickSound")

void ClickSound::OnPointerDown(Orrin::PointerEventData&) {
    auto* button = sceneObject().GetComponent<Orrin::Button>();
    // While the lookup yields no table, the next accepted press tries again.
    if ((button == nullptr || button->interactable()) && !m_AudioMgr) {
        m_AudioMgr = DorvaLua::GetTable("AudioMgr");
    }
}

}  // namespace Dorva
