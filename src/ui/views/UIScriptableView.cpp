/*
 * Bridges the native view hooks to a Lua instance. HandOver leaves the class in a slot, the
 * constructor takes it from there, and OnCreated makes the instance on which the later hooks work.
 * Call invokes a script method and SetField writes an instance field; both do nothing while there
 * is no instance, which is the case before OnCreated and after OnDestroyed. Script code may open,
 * close or destroy the view from within a hook, so the hooks check for that before they go on.
 * GetComponents runs the other way, from script to native code.
 */
#include "ui/views/UIScriptableView.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/script/DorvaLua.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Runtime.h"
#include "ui/views/ScriptTables.h"
#include "ui/views/UIComponentCollection.h"
#include "ui/views/UIContext.h"
#include "ui/views/UIViewRoot.h"
#include "ui/views/UIViewStack.h"

namespace Dorva {

namespace {
// Carries the class to the constructor, which takes no arguments.
struct HandOverSlot {
    Lua::Table ScriptClass;
};

Orrin::Value ObjectValue(Orrin::Mortal* object) {
    return Orrin::Value(Orrin::Ref<Orrin::Mortal>(object));
}

// The static type decides at compile time how the object is pushed: types derived from
// Orrin::Object go the host object way, others the plain way.
template <class T>
void PushTyped(lua_State* L, T* object) {
    if constexpr (std::is_base_of_v<Orrin::Object, T>) {
        Lua::PushHostObject(L, object, Lua::TryClassFor<T>(L));
    } else {
        Lua::PushObject(L, object, Lua::TryClassFor<T>(L));
    }
}

template <class T>
void PushShared(lua_State* L, const std::shared_ptr<T>& held) {
    const Lua::ClassInfo* cls = Lua::TryClassFor<T>(L);
    // An empty handle, or a type with no class registered in this state, becomes nil.
    if (held && cls) {
        Lua::PushShared(L, held, *cls);
    } else {
        lua_pushnil(L);
    }
}
}  // namespace

void UIScriptableView::HandOver(Lua::Table scriptClass) {
    Orrin::Services::Get<HandOverSlot>().ScriptClass = std::move(scriptClass);
}

UIScriptableView::UIScriptableView() {
    Lua::Table& slot = Orrin::Services::Get<HandOverSlot>().ScriptClass;
    m_class = std::move(slot);
    // Empties the slot so that one hand-over serves one view; a second construction without its
    // own HandOver throws instead of taking the old class.
    slot = {};
    if (!m_class) {
        Orrin::ThrowArgumentNull("the class of the scripted view");
    }
    m_ident = NameOf(m_class);
}

UIScriptableView::~UIScriptableView() = default;

std::string UIScriptableView::NameOf(const Lua::Table& scriptClass) {
    std::string name = ScriptTables::Text(scriptClass, "name").value_or(std::string());
    if (name.empty()) {
        Orrin::ThrowArgument("view", "the view class has no \"name\"");
    }
    return name;
}

std::string UIScriptableView::prefabPath() const {
    return ScriptTables::Text(m_class, "prefabPath").value_or(std::string());
}

bool UIScriptableView::blockBackButton() const {
    lua_State* L = DorvaLua::G();
    if (L == nullptr || !m_this) {
        return false;
    }
    int top = lua_gettop(L);
    m_this.ref->Push(L);
    Lua::GetField(L, -1, "blockBackButton");
    // Only a real boolean true blocks: a missing field, a number or a string counts as false,
    // although Lua treats the latter two as true.
    bool block = lua_isboolean(L, -1) && lua_toboolean(L, -1) != 0;
    lua_settop(L, top);
    return block;
}

void UIScriptableView::Call(const char* method, std::vector<Orrin::Value> args) {
    if (!m_this) {
        return;
    }
    // A copy of the handle, because the method may lead to OnDestroyed, which empties m_this
    // during the call.
    Lua::Table self = m_this;
    // The instance goes first, as the self of a Lua method.
    args.insert(args.begin(), Orrin::Value(std::shared_ptr<Orrin::ScriptHandle>(self.ref)));
    DorvaLua::CallMethod(self, method, args);
}

void UIScriptableView::SetField(const char* name, const std::function<void(lua_State*)>& push) {
    lua_State* L = DorvaLua::G();
    if (L == nullptr || !m_this) {
        return;
    }
    int top = lua_gettop(L);
    m_this.ref->Push(L);
    // `push` must leave exactly one value: lua_setfield takes the top of the stack and expects the
    // instance just below it.
    push(L);
    lua_setfield(L, -2, name);
    lua_settop(L, top);
}

void UIScriptableView::OnBackButtonPressed() {
    Call("OnBackButtonPressed");
}

void UIScriptableView::OnLocalized() {
    Call("OnLocalized");
}

void UIScriptableView::OnCreated() {
    // The instance must exist before the fields are set, and the fields before the script's
    // OnCreated, which may already read them.
    m_this = DorvaLua::CreateInstance(m_class);
    SetField("root", [this](lua_State* L) { PushTyped(L, root()); });
    SetField("__VIEW__", [this](lua_State* L) { PushTyped<UIScriptableView>(L, this); });
    SetField("transform", [this](lua_State* L) { PushTyped(L, transform()); });
    SetField("gameObject", [this](lua_State* L) { PushTyped(L, gameObject()); });
    Call("OnCreated");
}

void UIScriptableView::OnOpened() {
    SetField("context", [this](lua_State* L) { PushShared(L, context()); });
    SetField("scheduler", [this](lua_State* L) { PushShared(L, scheduler()); });
    // Each opening starts unblocked; this precedes OnAppear so that a script can set the flag
    // there or in OnOpened.
    SetField("blockBackButton", [](lua_State* L) { lua_pushboolean(L, 0); });
    unsigned opening = openings();
    Call("OnAppear");
    // OnAppear may open this view again. If openings() went from 3 to 4 meanwhile, this call
    // belongs to the older opening and skips its OnOpened.
    if (openings() == opening) {
        Call("OnOpened");
    }
}

void UIScriptableView::OnFocusChanged(bool focus) {
    Call("OnFocusChanged", {Orrin::Value(focus)});
}

void UIScriptableView::OnClosed() {
    unsigned opening = openings();
    Call("OnClosed");
    // A changed count means the script opened the view again while it was closing; going on would
    // send OnDisappear to the new opening.
    if (openings() != opening) {
        return;
    }
    Call("OnDisappear");
    // Checked again, since clearing the fields now would take the context and scheduler away from
    // a newer opening.
    if (openings() != opening) {
        return;
    }
    SetField("context", [](lua_State* L) { lua_pushnil(L); });
    SetField("scheduler", [](lua_State* L) { lua_pushnil(L); });
}

void UIScriptableView::OnDestroyed() {
    Lua::Table self = m_this;
    if (self) {
        Call("OnDestroyed");
    }
    // Dropping the instance is what turns later control events into no-ops, as Call returns early
    // without one. The class goes too, so prefabPath is empty from here on, while ident keeps its
    // text.
    m_this = {};
    m_class = {};
}

void UIScriptableView::OnSetVisible(bool isVisible) {
    lua_State* L = DorvaLua::G();
    if (L == nullptr || !m_this) {
        return;
    }
    int top = lua_gettop(L);
    m_this.ref->Push(L);
    Lua::GetField(L, -1, "OnSetVisible");
    // Looks the method up first, because this hook is optional and Call treats a missing method as
    // an error.
    bool defined = !lua_isnil(L, -1);
    lua_settop(L, top);
    if (defined) {
        Call("OnSetVisible", {Orrin::Value(isVisible)});
    }
}

void UIScriptableView::OnButtonClick(Orrin::Component* com) {
    Call("OnButtonClick", {ObjectValue(com)});
}

// The OnValueChanged overloads all reach one script method, which receives the value as a number,
// boolean or string.
void UIScriptableView::OnValueChanged(Orrin::Component* com, int value) {
    Call("OnValueChanged", {ObjectValue(com), Orrin::Value(static_cast<std::int32_t>(value))});
}

void UIScriptableView::OnValueChanged(Orrin::Component* com, float value) {
    Call("OnValueChanged", {ObjectValue(com), Orrin::Value(value)});
}

void UIScriptableView::OnValueChanged(Orrin::Component* com, bool value) {
    Call("OnValueChanged", {ObjectValue(com), Orrin::Value(value)});
}

void UIScriptableView::OnValueChanged(Orrin::Component* com, const std::string& value) {
    Call("OnValueChanged", {ObjectValue(com), Orrin::Value(value)});
}

void UIScriptableView::OnTableViewCellInit(Orrin::Component* tableView, Orrin::Component* cell,
                                           const Orrin::Value& data) {
    Call("OnTableViewCellInit", {ObjectValue(tableView), ObjectValue(cell), data});
}

void UIScriptableView::OnTableViewCellRefresh(Orrin::Component* tableView, Orrin::Component* cell,
                                              const Orrin::Value& data) {
    Call("OnTableViewCellRefresh", {ObjectValue(tableView), ObjectValue(cell), data});
}

void UIScriptableView::OnTableViewSelected(Orrin::Component* tableView, const Orrin::Value& data) {
    Call("OnTableViewSelected", {ObjectValue(tableView), data});
}

void UIScriptableView::OnTableViewDeselected(Orrin::Component* tableView,
                                             const Orrin::Value& data) {
    Call("OnTableViewDeselected", {ObjectValue(tableView), data});
}

void UIScriptableView::OnTableViewCellClick(Orrin::Component* tableView, Orrin::Component* cell,
                                            Orrin::SceneObject* target, const Orrin::Value& data) {
    Call("OnTableViewCellClick",
         {ObjectValue(tableView), ObjectValue(cell), ObjectValue(target), data});
}

void UIScriptableView::OnBeforeViewStackValueChanged(UIViewStack* viewStack) {
    Call("OnBeforeViewStackValueChanged", {ObjectValue(viewStack)});
}

int UIScriptableView::GetComponents(lua_State* L) {
    std::string failure;
    try {
        int given = lua_gettop(L);
        Orrin::Component* component = nullptr;
        int tableAt = 0;
        // A table in first place is the instance; otherwise the first argument must be a
        // component, and a table counts as the instance only as the third of exactly three
        // arguments.
        if (lua_istable(L, 1)) {
            tableAt = 1;
        } else {
            component =
                dynamic_cast<Orrin::Component*>(Lua::CheckObject(L, 1, nullptr, "Orrin.Component"));
            if (component == nullptr) {
                Lua::ThrowArgType(1, "Orrin.Component");
            }
            if (given == 3 && lua_istable(L, 3)) {
                tableAt = 3;
            }
        }
        lua_Integer count = luaL_checkinteger(L, 2);
        UIScriptableView* view = nullptr;
        if (tableAt != 0) {
            Lua::GetField(L, tableAt, "__VIEW__");
            view = dynamic_cast<UIScriptableView*>(Lua::TryObject(L, -1));
            lua_pop(L, 1);
        }
        // Answers before any collection is looked up, so a count of 0 succeeds even on an object
        // without one. No list is returned then.
        if (count <= 0) {
            lua_pushboolean(L, 1);
            return 1;
        }
        UIComponentCollection* collection = nullptr;
        if (view != nullptr) {
            // A given component wins over the view's own transform as the place to look.
            Orrin::Component* at = component ? component : view->transform();
            if (at == nullptr) {
                Orrin::Throw(Orrin::ErrorKind::MissingObject, "the view has no object");
            }
            // Needs the UIView:: prefix, since the static GetComponents of this class hides the
            // base method of that name.
            collection = &view->UIView::GetComponents(*at, true);
        } else {
            // No view came out of the table, or none was given: the collection is then read
            // directly from the component's object, without binding controls.
            if (component == nullptr) {
                Orrin::ThrowArgumentNull("component");
            }
            collection = component->sceneObject().GetComponent<UIComponentCollection>();
            if (collection == nullptr) {
                Orrin::Throw(Orrin::ErrorKind::MissingObject,
                             "the object has no UIComponentCollection");
            }
        }
        // Collects everything before pushing results, so an index error leaves no half-filled
        // list. A count of 5 on three components throws at index 3.
        std::vector<Orrin::Component*> found;
        for (lua_Integer i = 0; i < count; ++i) {
            found.push_back(collection->At(static_cast<int>(i)));
        }
        lua_pushboolean(L, 1);
        lua_createtable(L, static_cast<int>(found.size()), 0);
        for (std::size_t i = 0; i < found.size(); ++i) {
            PushTyped(L, found[i]);
            // Lua lists start at 1, so found[0] goes to slot 1.
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
        return 2;
    } catch (const Orrin::Error& error) {
        // Only the message is kept, and the Lua error is raised after the handler, when the C++
        // exception is already gone.
        failure = error.message();
    }
    Lua::Raise(L, failure);
}

}  // namespace Dorva
