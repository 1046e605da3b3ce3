#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectMask2D.h"

#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectMask2D.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_RectMask2D::reg(lua_State* state) {
    using Orrin::RectMask2D;
    Lua::Class<RectMask2D, Orrin::UIBehaviour>(state, "Orrin.UI.RectMask2D")
        .Property("padding", &RectMask2D::padding, &RectMask2D::setPadding)
        .Property(
            "canvasRect",
            +[](RectMask2D& m) {
                Orrin::Canvas* canvas = nullptr;
                for (Orrin::Transform* t = &m.transform(); t && !canvas; t = t->parent()) {
                    canvas = t->sceneObject().GetComponent<Orrin::Canvas>();
                }
                return m.canvasRect(canvas ? canvas->transform() : m.transform());
            })
        .Property("clipRect", &RectMask2D::clipRect)
        .Property("clipRectValid", &RectMask2D::clipRectValid)
        .Method("PerformClipping", &RectMask2D::PerformClipping)
        .Method("IsRaycastLocationValid", &RectMask2D::IsRaycastLocationValid);
}

}  // namespace Dorva
