#include "ui/widgets/groups/UIGroupCell.h"

#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/Selectable.h"
#include "ui/widgets/groups/UIGroup.h"

#include <lua.hpp>

ORRIN_DEFINE_TYPE(UIGroupCell, "UIGroupCell")

int UIGroupCell::GetIndex() const {
    const UIGroup* owner = group.TryGet();
    return owner != nullptr ? owner->GetIndex(this) : -1;
}

void UIGroupCell::Start() {
    groupCell = this;
    std::vector<Orrin::Selectable*> controls;
    sceneObject().GetComponentsInChildren(controls, true);
    for (Orrin::Selectable* control : controls) {
        // The cell is a trigger itself: a second one on its own object would click twice.
        if (&control->sceneObject() == &sceneObject()) {
            continue;
        }
        auto& trigger = control->sceneObject().AddComponent<UIGroupCellTrigger>();
        trigger.group = group;
        trigger.groupCell = this;
    }
}

void UIGroupCell::CallRender(std::string_view name, std::vector<Orrin::Value> args) {
    auto ref = std::dynamic_pointer_cast<Lua::ScriptRef>(render.AsScript());
    // After the scripts have stopped (at shutdown) there is nobody left to tell.
    if (!ref || Dorva::DorvaLua::G() == nullptr || Dorva::DorvaLua::G() != ref->mainState()) {
        return;
    }
    lua_State* L = ref->mainState();
    int top = lua_gettop(L);
    ref->Push(L);
    bool present = false;
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, std::string(name).c_str());
        present = !lua_isnil(L, -1);
    }
    lua_settop(L, top);
    if (!present) {
        return;
    }
    args.insert(args.begin(), render);
    Dorva::DorvaLua::CallMethod(Lua::Table{ref}, name, args);
}

void UIGroupCell::OnButtonClick(Orrin::SceneObject* target) {
    CallRender("onClick", {Orrin::Value(Orrin::Ref<Orrin::Mortal>(target))});
}

void UIGroupCell::OnSelected() {
    CallRender("onSelected");
}

void UIGroupCell::OnDeselected() {
    CallRender("onDeselected");
}

void UIGroupCell::ReleaseRender() {
    if (render.kind() == Orrin::ValueKind::Script) {
        CallRender("release");
    }
    render = Orrin::Value();
}
