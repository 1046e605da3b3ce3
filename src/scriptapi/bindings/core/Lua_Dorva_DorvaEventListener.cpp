#include "scriptapi/bindings/core/Lua_Dorva_DorvaEventListener.h"

#include "core/framework/DorvaEventListener.h"
#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

void Lua_Dorva_DorvaEventListener::reg(lua_State* state) {
    using L = DorvaEventListener;
    // The event trigger it derives from has no binding of its own: the nearest bound ancestor
    // is the behaviour. `onOriginalDrag` and `onClickBaseEvent` hand scripts the event data,
    // which scripts can hold only once the event data classes are bound.
    Lua::Class<L, Orrin::Behaviour>(state, "Dorva.DorvaEventListener")
        .Static(
            "Get",
            +[](Orrin::SceneObject* go) -> L* {
                if (go == nullptr) {
                    Orrin::ThrowArgumentNull("go");
                }
                return &L::Get(*go);
            })
        .Event("onClick", &L::onClick)
        .Event("onDoubleClick", &L::onDoubleClick)
        .Event("onPress", &L::onPress)
        .Event("onSelect", &L::onSelect)
        .Event("onScroll", &L::onScroll)
        .Event("onDrag", &L::onDrag)
        .Event("onDragOver", &L::onDragOver)
        .Event("onDragOut", &L::onDragOut)
        .Event("onDrop", &L::onDrop)
        .Event("onBeginDrag", &L::onBeginDrag)
        .Event("onEndDrag", &L::onEndDrag)
        .Event("onAppQuit", &L::onAppQuit);
}

}  // namespace Dorva
