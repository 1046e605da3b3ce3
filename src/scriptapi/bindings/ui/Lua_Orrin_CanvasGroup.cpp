#include "scriptapi/bindings/ui/Lua_Orrin_CanvasGroup.h"

#include "host/render/Camera.h"
#include "host/ui/CanvasGroup.h"
#include "lua/Class.h"

namespace Dorva {

// Registered with the engine, before the toolkit's behaviour base: its script parent is the
// behaviour.
void Lua_Orrin_CanvasGroup::reg(lua_State* state) {
    using Orrin::CanvasGroup;
    Lua::Class<CanvasGroup, Orrin::Behaviour>(state, "Orrin.UI.CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::setIgnoreParentGroups)
        .Method("IsRaycastLocationValid", &CanvasGroup::IsRaycastLocationValid);
}

}  // namespace Dorva
