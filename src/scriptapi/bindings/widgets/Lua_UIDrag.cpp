/*
 * Exposes UIDrag to Lua as a script component: the drag and pointer handlers can be called from
 * scripts, and callbacks can be installed on the instance.
 */
#include "scriptapi/bindings/widgets/Lua_UIDrag.h"

#include "host/object/RectTransform.h"
#include "host/ui/PointerEventData.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/buttons/UIDrag.h"

namespace Dorva {

void Lua_UIDrag::reg(lua_State* state) {
    using D = UIDrag;
    // ScreenPointToWorldPoint is static and so is called on the class, without an instance. The
    // two pointer actions have setters only: a script can replace a callback but not fetch the
    // current one to chain it. The unary plus turns each captureless lambda into a plain function
    // pointer with a definite signature.
    Lua::Class<D, Orrin::ScriptComponent>(state, "UIDrag")
        .Method("SetAction", &D::SetAction)
        .Method("SetPointerAction", &D::SetPointerAction)
        .Method("OnBeginDrag", &D::OnBeginDrag)
        .Method("OnDrag", &D::OnDrag)
        .Method("OnEndDrag", &D::OnEndDrag)
        .Method("OnPointerDown", &D::OnPointerDown)
        .Method("OnPointerUp", &D::OnPointerUp)
        .Static("ScreenPointToWorldPoint", &D::ScreenPointToWorldPoint)
        .WriteOnly(
            "PointerDownAction",
            +[](D& d, D::PointerDelegate cb) { d.PointerDownAction = std::move(cb); })
        .WriteOnly(
            "PointerUpAction",
            +[](D& d, D::PointerDelegate cb) { d.PointerUpAction = std::move(cb); });
}

}  // namespace Dorva
