#include "scriptapi/bindings/ui/Lua_Orrin_UI_AnimationTriggers.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_AnimationTriggers::reg(lua_State* state) {
    using Orrin::AnimationTriggers;
    Lua::Class<AnimationTriggers>(state, "Orrin.UI.AnimationTriggers")
        .Constructor<>()
        .Field("normalTrigger", &AnimationTriggers::normalTrigger)
        .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}

}  // namespace Dorva
