#include "scriptapi/bindings/engine/Lua_Orrin_AnimationCurve.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

#include <memory>

namespace Dorva {

void Lua_Orrin_AnimationCurve::reg(lua_State* state) {
    using Orrin::AnimationCurve;
    using Orrin::Keyframe;
    using Curve = std::shared_ptr<AnimationCurve>;
    Lua::Class<AnimationCurve>(state, "Orrin.AnimationCurve")
        .Constructor(+[] { return std::make_shared<AnimationCurve>(); })
        .Constructor(+[](const Lua::Params<Keyframe>& keys) {
            return std::make_shared<AnimationCurve>(keys.items);
        })
        .Property("length", &AnimationCurve::length)
        .Property("preWrapMode", &AnimationCurve::preWrapMode, &AnimationCurve::setPreWrapMode)
        .Property("postWrapMode", &AnimationCurve::postWrapMode, &AnimationCurve::setPostWrapMode)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Method(
            "getItem", +[](AnimationCurve& c, int index) { return c[index]; })
        .Method(
            "AddKey", +[](AnimationCurve& c, Keyframe key) { return c.AddKey(key); })
        .Method(
            "AddKey",
            +[](AnimationCurve& c, float time, float value) { return c.AddKey(time, value); })
        .Method("MoveKey", &AnimationCurve::MoveKey)
        .Method("RemoveKey", &AnimationCurve::RemoveKey)
        .Method("SmoothTangents", &AnimationCurve::SmoothTangents)
        .Static(
            "Linear",
            +[](float t0, float v0, float t1, float v1) -> Curve {
                return std::make_shared<AnimationCurve>(AnimationCurve::Linear(t0, v0, t1, v1));
            })
        .Static(
            "EaseInOut",
            +[](float t0, float v0, float t1, float v1) -> Curve {
                return std::make_shared<AnimationCurve>(AnimationCurve::EaseInOut(t0, v0, t1, v1));
            })
        .Static(
            "Constant", +[](float t0, float t1, float v) -> Curve {
                return std::make_shared<AnimationCurve>(AnimationCurve::Constant(t0, t1, v));
            });
}

}  // namespace Dorva
