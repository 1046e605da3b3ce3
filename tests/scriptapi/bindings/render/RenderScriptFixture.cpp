#include "RenderScriptFixture.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "lua/Class.h"
#include "scriptapi/bindings/render/RenderBindings.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Dorva::Testing {

using namespace Orrin;

RenderScriptFixture::RenderScriptFixture() {
    GpuContext::SetProvider(&Window::EnsureContext);
    Lua::Class<Object>(L, "Orrin.Object")
        .Property("name", &Object::name, &Object::setName)
        .Static(
            "DestroyImmediate", +[](Object* o) { Object::DestroyImmediate(o); });
    Lua::Class<Component, Object>(L, "Orrin.Component")
        .Property(
            "sceneObject", +[](Component& c) { return &c.sceneObject(); })
        .Property(
            "transform", +[](Component& c) { return &c.sceneObject().transform(); });
    Lua::Class<Behaviour, Component>(L, "Orrin.Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
    Lua::Class<Transform, Component>(L, "Orrin.Transform")
        .Property("position", &Transform::position, &Transform::setPosition)
        .Property("rotation", &Transform::rotation, &Transform::setRotation);
    Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject")
        .Constructor<std::string>()
        .Property("layer", &SceneObject::layer, &SceneObject::setLayer)
        .Property(
            "transform", +[](SceneObject& o) { return &o.transform(); })
        .Method(
            "AddComponent", +[](SceneObject& o, const TypeInfo* type) {
                if (type == nullptr) {
                    ThrowArgumentNull("componentType");
                }
                return &o.AddComponent(*type);
            });
    for (auto reg : RenderBindList()) {
        reg(L);
    }
}

Color32 RenderScriptFixture::PixelAt(int x, int y) {
    return Graphics::ReadPixels(x, y, 1, 1)[0];
}

::testing::AssertionResult Near(Color32 a, Color32 e, int tolerance) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}

}  // namespace Dorva::Testing
