/*
 * Publishes the game's tween helpers to scripts as static functions of one class. Registration
 * first binds the opaque tween handle, then adds the helpers, several of them under one name with
 * different parameter lists. A script call is matched to one of those forms by its arguments, and
 * the handle it gets back can later be passed in again.
 */
#include "scriptapi/bindings/tweening/Lua_TweenUtil.h"

#include "host/audio/AudioSource.h"
#include "host/object/RectTransform.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/ui/Graphic.h"
#include "scriptapi/bindings/tweening/TweenForms.h"
#include "ui/widgets/tweening/TweenUtil.h"

namespace Dorva {

void Lua_TweenUtil::reg(lua_State* state) {
    using Orrin::Action;
    using Orrin::Color;
    using Orrin::Vector2;
    using Orrin::Vector3;
    using Rt = Orrin::RectTransform;
    using Tf = Orrin::Transform;
    using U = TweenUtil;
    using H = Orrin::TweenHandle;
    // Binds the class of the handles that the helpers below return, which scripts need in order to
    // hold a started tween.
    BindLibraryTween(state);
    // The lambdas provide the shorter calls: a function pointer drops default arguments, so each
    // lambda calls the helper with fewer arguments and C++ fills in the rest. The casts pick one
    // overload where the C++ name has several. Among forms that could accept the same call, order
    // decides, so keep the rect-transform forms of Move and Kill ahead of the plain transform
    // ones.
    Lua::Class<TweenUtil>(state, "TweenUtil")
        // The rect-transform form first: a four-argument move of a rect transform takes it.
        .Static(
            "Move",
            +[](Rt& t, Action done, Vector2 to, float d) { return U::Move(t, done, to, d); })
        .Static(
            "Move",
            +[](Tf& t, Action done, Vector3 to, float d) { return U::Move(t, done, to, d); })
        .Static(
            "Move", +[](Tf& t, Action done, Vector3 to, float d,
                        bool snapping) { return U::Move(t, done, to, d, snapping); })
        .Static("Move", static_cast<H (*)(Tf&, Action, Vector3, float, bool, bool)>(&U::Move))
        .Static("AnchorMove", &U::AnchorMove)
        .Static(
            "Rotate",
            +[](Tf& t, Action done, Vector3 to, float d) { return U::Rotate(t, done, to, d); })
        .Static("Rotate", &U::Rotate)
        .Static("Scale", &U::Scale)
        .Static("Fade", static_cast<H (*)(Orrin::Graphic&, Action, float, float)>(&U::Fade))
        .Static("Fade", static_cast<H (*)(Orrin::Material&, Action, float, float)>(&U::Fade))
        .Static("Fade", static_cast<H (*)(Orrin::AudioSource&, Action, float, float)>(&U::Fade))
        .Static("Color", static_cast<H (*)(Orrin::Graphic&, Action, Color, float)>(&U::Color))
        .Static("Color", static_cast<H (*)(Orrin::Material&, Action, Color, float)>(&U::Color))
        .Static("ToFloat", &U::ToFloat)
        .Static("LightColor", &U::LightColor)
        .Static("LightIntensity", &U::LightIntensity)
        .Static(
            "Kill", +[](Rt& t) { U::Kill(t); })
        .Static(
            "Kill", +[](Rt& t, bool complete) { U::Kill(t, complete); })
        .Static(
            "Kill", +[](Tf& t) { U::Kill(t); })
        .Static(
            "Kill", +[](Tf& t, bool complete) { U::Kill(t, complete); })
        .Static("KillAll", &U::KillAll)
        .Static("KillTween", &U::KillTween);
}

}  // namespace Dorva
