#include "scriptapi/bindings/core/Lua_Dorva_DorvaEventListener.h"

#include "core/framework/DorvaEventListener.h"
#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

void Lua_Dorva_DorvaEventListener::reg(lua_State* state) {
    using L = DorvaEventListener;
    Lua::Class<L, Orrin::EventTrigger>(state, "Dorva.DorvaEventListener")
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
        .Event("onOriginalDrag", &L::onOriginalDrag)
        .Event("onDragOver", &L::onDragOver)
        .Event("onDragOut", &L::onDragOut)
        .Event("onDrop", &L::onDrop)
        .Event("onClickBaseEvent", &L::onClickBaseEvent)
        .Event("onBeginDrag", &L::onBeginDrag)
        .Event("onEndDrag", &L::onEndDrag)
        .Event("onAppQuit", &L::onAppQuit);
}

}  // namespace Dorva
