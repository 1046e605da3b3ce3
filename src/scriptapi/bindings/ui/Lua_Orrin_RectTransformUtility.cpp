#include "scriptapi/bindings/ui/Lua_Orrin_RectTransformUtility.h"

#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransformUtility.h"
#include "lua/Class.h"

namespace Dorva {

// Points found are out results: a script receives the success flag, then the point.
void Lua_Orrin_RectTransformUtility::reg(lua_State* state) {
    using Orrin::Camera;
    using Orrin::RectTransform;
    using Orrin::Vector2;
    using Orrin::Vector3;
    using U = Orrin::RectTransformUtility;
    Lua::Class<U>(state, "Orrin.RectTransformUtility")
        .Static(
            "ScreenPointToWorldPointInRectangle",
            +[](RectTransform& rect, Vector2 screen, Camera* camera, Lua::Out<Vector3>& world) {
                return U::ScreenPointToWorldPointInRectangle(rect, screen, camera, world.value);
            })
        .Static(
            "ScreenPointToLocalPointInRectangle",
            +[](RectTransform& rect, Vector2 screen, Camera* camera, Lua::Out<Vector2>& local) {
                return U::ScreenPointToLocalPointInRectangle(rect, screen, camera, local.value);
            })
        .Static(
            "RectangleContainsScreenPoint",
            +[](RectTransform& rect, Vector2 screen) {
                return U::RectangleContainsScreenPoint(rect, screen, nullptr);
            })
        .Static("RectangleContainsScreenPoint", &U::RectangleContainsScreenPoint)
        .Static("WorldToScreenPoint", &U::WorldToScreenPoint)
        .Static("WorldToLocalInRectangle", &U::WorldToLocalInRectangle);
}

}  // namespace Dorva
