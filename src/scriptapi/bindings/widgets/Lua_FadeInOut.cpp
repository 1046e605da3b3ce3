#include "scriptapi/bindings/widgets/Lua_FadeInOut.h"

#include "host/object/SceneObject.h"
#include "host/ui/CanvasGroup.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/motion/FadeInOut.h"

namespace Dorva {

void Lua_FadeInOut::reg(lua_State* state) {
    using F = FadeInOut;
    using Fade = void (*)(Orrin::SceneObject*, float, float, F::FadeCallback);
    Lua::Class<F, Orrin::ScriptComponent>(state, "FadeInOut")
        .Static(
            "FadeIn",
            +[](Orrin::SceneObject* o, float end, float duration) { F::FadeIn(o, end, duration); })
        .Static("FadeIn", static_cast<Fade>(&F::FadeIn))
        .Static(
            "FadeOut",
            +[](Orrin::SceneObject* o, float end, float duration) { F::FadeOut(o, end, duration); })
        .Static("FadeOut", static_cast<Fade>(&F::FadeOut))
        .Static("StopFadeIn", &F::StopFadeIn)
        .Static("StopFadeOut", &F::StopFadeOut)
        .Property(
            "canvasGroup", +[](F& f) { return &f.canvasGroup(); });
}

}  // namespace Dorva
