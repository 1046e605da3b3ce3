// Finding a root's views and asking about them.
#include "host/platform/Log.h"
#include "lua/Runtime.h"
#include "ui/views/ScriptTables.h"
#include "ui/views/UIScriptableView.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"

#include "core/script/DorvaLua.h"

namespace Dorva {

namespace {
using Phase = UIViewRoot::Entity::Phase;

// Filters a finished lookup and does not resume it: if the newest match is closing and
// checkInvisible is false, the answer is null and older matches are not tried.
UIViewRoot::EntityPtr Found(const UIViewRoot::EntityPtr& entity, bool checkInvisible) {
    if (entity && !checkInvisible && entity->Is(Phase::Closing)) {
        return nullptr;
    }
    return entity;
}

/// The bound native class whose class table `table` is, or null for a script table.
const Lua::ClassInfo* NativeClassOf(const Lua::Table& table) {
    lua_State* L = DorvaLua::G();
    if (L == nullptr || !table) {
        return nullptr;
    }
    int top = lua_gettop(L);
    table.ref->Push(L);
    // Matches is asked first so that Check runs only on a value it accepts. The saved top then
    // restores the Lua stack on both outcomes.
    const Lua::ClassInfo* cls = Lua::Convert<Lua::ClassArg>::Matches(L, -1)
                                    ? Lua::Convert<Lua::ClassArg>::Check(L, -1).cls
                                    : nullptr;
    lua_settop(L, top);
    return cls;
}
}  // namespace

UIViewRoot::EntityPtr UIViewRoot::TryGet(const std::string& ident, bool checkInvisible) const {
    for (std::size_t i = m_Entities.size(); i-- > 0;) {
        const EntityPtr& entity = m_Entities[i];
        // Native views fail this cast and are passed over, so the result of a lookup by ident is a
        // scripted view, which Get relies on for its static_cast.
        auto* scripted = dynamic_cast<UIScriptableView*>(entity->view.get());
        if (scripted && scripted->ident() == ident) {
            return Found(entity, checkInvisible);
        }
    }
    return nullptr;
}

UIViewRoot::EntityPtr UIViewRoot::TryGet(const ViewType& type, bool checkInvisible) const {
    for (std::size_t i = m_Entities.size(); i-- > 0;) {
        const EntityPtr& entity = m_Entities[i];
        // Compares the exact dynamic type, so a view of a derived class does not match its base.
        // Asking for UIScriptableView gives the newest scripted view, whatever its script class.
        if (entity->view && std::type_index(typeid(*entity->view)) == type.id) {
            return Found(entity, checkInvisible);
        }
    }
    return nullptr;
}

// A native class table is looked up by type, a script table by the `name` of its class. An empty
// table or a class without a name finds nothing.
UIViewRoot::EntityPtr UIViewRoot::TryGet(const Lua::Table& table, bool checkInvisible) const {
    if (!table) {
        return nullptr;
    }
    if (const Lua::ClassInfo* native = NativeClassOf(table)) {
        // The only native view class scripts see is the scripted view's.
        if (native == Lua::TryClassFor<UIScriptableView>(DorvaLua::G())) {
            return TryGet(ViewType::Of<UIScriptableView>(), checkInvisible);
        }
        Orrin::Log::Error("错误的界面类型：" + native->name);
        return nullptr;
    }
    std::optional<std::string> name =
        ScriptTables::Text(ScriptTables::ClassOf(table), "name", true);
    if (!name) {
        return nullptr;
    }
    return TryGet(*name, checkInvisible);
}

UIViewRoot::EntityPtr UIViewRoot::TryGet(const ViewKey& key, bool checkInvisible) const {
    if (key.type) {
        return TryGet(*key.type, checkInvisible);
    }
    return TryGet(key.table, checkInvisible);
}

bool UIViewRoot::Exists(const std::string& ident, bool checkInvisible) const {
    return TryGet(ident, checkInvisible) != nullptr;
}

bool UIViewRoot::Exists(const Lua::Table& table, bool checkInvisible) const {
    return TryGet(table, checkInvisible) != nullptr;
}

Lua::Table UIViewRoot::Get(const std::string& ident, bool checkInvisible) const {
    EntityPtr entity = TryGet(ident, checkInvisible);
    if (!entity) {
        return {};
    }
    return static_cast<UIScriptableView&>(*entity->view).instance();
}

bool UIViewRoot::IsFocused(const ViewKey& key) const {
    EntityPtr entity = TryGet(key, true);
    return entity && entity->focused;
}

// A view that is not Running is never on top.
bool UIViewRoot::IsOnTop(const ViewKey& key) const {
    EntityPtr entity;
    if (key.type) {
        // TryGet would stop at the newest view of the type even if that one is closing or still
        // opening, so the newest Running one is searched for here.
        for (std::size_t i = m_Entities.size(); i-- > 0;) {
            const EntityPtr& each = m_Entities[i];
            if (each->Is(Phase::Running) && each->view &&
                std::type_index(typeid(*each->view)) == key.type->id) {
                entity = each;
                break;
            }
        }
    } else {
        entity = TryGet(key.table, true);
    }
    if (!entity || !entity->Is(Phase::Running)) {
        return false;
    }
    bool below = false;
    for (std::size_t i = m_Entities.size(); i-- > 0;) {
        const EntityPtr& each = m_Entities[i];
        if (each == entity) {
            if (each->style && each->style->topmost) {
                return true;
            }
            below = true;
            continue;
        }
        // An earlier listed, running topmost view outranks a plain one. With [T topmost, V plain],
        // V gets false when the walk reaches T, while T gets true at its own entry.
        if (below && each->Is(Phase::Running) && each->style && each->style->topmost) {
            return false;
        }
    }
    return true;
}

}  // namespace Dorva
