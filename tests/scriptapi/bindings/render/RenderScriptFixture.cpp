/*
 * Binds the engine classes and then the renderer's into the one script state `L`, and gives tests
 * two helpers for judging what was drawn. The constructor names the window function that supplies
 * the drawing context before any binding runs. A test then draws from a script, takes a pixel back
 * with PixelAt and compares it through Near, whose result goes straight into an EXPECT_TRUE.
 */
#include "RenderScriptFixture.h"

#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "lua/Class.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Behaviour.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Bounds.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Component.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Matrix4x4.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Object.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Ray.h"
#include "scriptapi/bindings/engine/Lua_Orrin_SceneObject.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Transform.h"
#include "scriptapi/bindings/render/RenderBindings.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Dorva::Testing {

using namespace Orrin;

RenderScriptFixture::RenderScriptFixture() {
    GpuContext::SetProvider(&Window::EnsureContext);
    for (auto reg : {&Lua_Orrin_Object::reg, &Lua_Orrin_Component::reg, &Lua_Orrin_Behaviour::reg,
                     &Lua_Orrin_Transform::reg, &Lua_Orrin_SceneObject::reg,
                     &Lua_Orrin_Matrix4x4::reg, &Lua_Orrin_Ray::reg, &Lua_Orrin_Bounds::reg}) {
        reg(L);
    }
    for (auto reg : RenderBindList()) {
        reg(L);
    }
}

Color32 RenderScriptFixture::PixelAt(int x, int y) {
    // The block read is one pixel by one, so element 0 is the whole result.
    return Graphics::ReadPixels(x, y, 1, 1)[0];
}

::testing::AssertionResult Near(Color32 a, Color32 e, int tolerance) {
    // The int parameters let the difference go below zero before abs: 250 against 253 gives -3,
    // which a tolerance of 3 accepts, while 250 against 254 fails.
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}

}  // namespace Dorva::Testing
