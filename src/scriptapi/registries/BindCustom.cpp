#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_Dorva_Assets.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets_ResourceLocation.h"
#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/views/Lua_Dorva_LayerUtil.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIContext.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIScriptableView.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIStyle.h"
#include "scriptapi/bindings/views/Lua_Dorva_UITabButton.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIViewRoot.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIViewStack.h"
#include "scriptapi/bindings/views/Lua_UIState.h"

namespace Dorva {

// The system's classes join this list, in their places, as they come to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    return {
        // The view system: contexts, scripted views, styles, view roots and view stacks; then
        // the asset catalogue with its initialisation sources.
        &Lua_Dorva_UIContext::reg,
        &Lua_Dorva_UIScriptableView::reg,
        &Lua_Dorva_UIStyle::reg,
        &Lua_Dorva_UIViewRoot::reg,
        &Lua_Dorva_UIViewStack::reg,
        &Lua_Dorva_Assets::reg,
        &Lua_Dorva_Assets_ResourceLocation::reg,
        // The framework: disposables, pools and the scheduler with its proxies.
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        // UI states and the tab buttons that switch them.
        &Lua_UIState::reg,
        &Lua_Dorva_UITabButton::reg,
        // Script-only enumerations, then the hierarchy helpers.
        &Lua_ItemEnum::reg,
        &Lua_GameObjectUtil::reg,
        &Lua_Dorva_LayerUtil::reg,
        // The library types: the list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
