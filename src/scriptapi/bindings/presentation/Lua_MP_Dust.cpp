/*
 * Registers `MP_Dust` with Lua, binding its settings straight to members except for the curve,
 * which passes through a getter and setter that copy it.
 */
#include "scriptapi/bindings/presentation/Lua_MP_Dust.h"

#include "lua/Class.h"
#include "presentation/imageeffects/MP_Dust.h"
#include "scriptapi/bindings/engine/ValueTypes.h"

#include <memory>

namespace Dorva {

void Lua_MP_Dust::reg(lua_State* state) {
    using M = MP_Dust;
    // A read of `denseCurve` yields a fresh copy, so a script that edits the curve must assign it
    // back to change the component.
    Lua::Class<M, Orrin::Behaviour>(state, "MP_Dust")
        .Field("Color", &M::Color)
        .Field("Noise", &M::Noise)
        .Field("Size", &M::Size)
        .Field("HorizontalSpeed", &M::HorizontalSpeed)
        .Field("VerticalSpeed", &M::VerticalSpeed)
        .Field("Density", &M::Density)
        .Field("DustShader", &M::DustShader)
        .Property(
            "denseCurve",
            +[](M& self) { return std::make_shared<Orrin::AnimationCurve>(self.denseCurve); },
            +[](M& self, std::shared_ptr<Orrin::AnimationCurve> curve) {
                // A null pointer resets the member to a default-built curve instead of being
                // dereferenced.
                self.denseCurve = curve ? *curve : Orrin::AnimationCurve();
            })
        .Field("lowDensity", &M::lowDensity);
}

}  // namespace Dorva
