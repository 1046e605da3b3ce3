#include "scriptapi/bindings/views/Lua_Dorva_UIViewRoot.h"

#include "base/Error.h"
#include "core/script/DorvaLua.h"
#include "scriptapi/bindings/views/ViewKinds.h"
#include "ui/views/ScriptTables.h"
#include "ui/views/UIScriptableView.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"

namespace Dorva {

namespace {

using Rest = Lua::Params<Orrin::Value>;

/// The optional arguments of an opening family, in their order: style, context, destroy,
/// callback. Each may be left out; one that comes out of order, or is of no kind the family
/// takes, is an argument error.
struct Options {
    OptionalStyle style;
    std::shared_ptr<UIContext> context;
    bool destroy = false;
    Lua::Function callback;
};

enum Takes : unsigned { StyleArg = 1, ContextArg = 2, DestroyArg = 4, CallbackArg = 8 };

Options ReadOptions(lua_State* L, int first, unsigned takes, bool destroyByDefault = false) {
    Options options;
    options.destroy = destroyByDefault;
    unsigned stage = 0;
    int top = lua_gettop(L);
    for (int at = first; at <= top; ++at) {
        unsigned kind = 0;
        const Lua::ClassInfo* cls = Lua::BoxClass(L, at);
        if (cls && cls == Lua::TryClassFor<UIStyle>(L)) {
            kind = StyleArg;
        } else if (cls && cls == Lua::TryClassFor<UIContext>(L)) {
            kind = ContextArg;
        } else if (lua_isboolean(L, at)) {
            kind = DestroyArg;
        } else if (lua_isfunction(L, at)) {
            kind = CallbackArg;
        } else if (lua_isnil(L, at)) {
            continue;
        }
        if (kind == 0 || !(takes & kind) || kind <= stage) {
            Lua::ThrowArgType(at - 1, "a style, a context, a flag or a function in that order");
        }
        stage = kind;
        switch (kind) {
            case StyleArg:
                options.style = Lua::Convert<UIStyle>::Check(L, at);
                break;
            case ContextArg:
                options.context = Lua::Convert<std::shared_ptr<UIContext>>::Check(L, at);
                break;
            case DestroyArg:
                options.destroy = lua_toboolean(L, at) != 0;
                break;
            default:
                options.callback = Lua::Convert<Lua::Function>::Check(L, at);
                break;
        }
    }
    return options;
}

/// The view table at `index`; an argument error for anything else.
Lua::Table ViewTable(lua_State* L, int index) {
    if (!lua_istable(L, index)) {
        Lua::ThrowArgType(index - 1, "a view class table");
    }
    return Lua::Convert<Lua::Table>::Check(L, index);
}

/// Calls a script callback with the opened view's instance.
std::function<void(Lua::Table)> Deliver(const Lua::Function& callback) {
    if (!callback) {
        return {};
    }
    return [callback](Lua::Table instance) {
        lua_State* L = DorvaLua::G();
        if (L == nullptr) {
            return;
        }
        int top = lua_gettop(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, Lua::Runtime::Of(L).errorHandler());
        int handler = lua_gettop(L);
        callback.ref->Push(L);
        Lua::Convert<Lua::Table>::Push(L, instance);
        if (lua_pcall(L, 1, 0, handler) != LUA_OK) {
            std::string message = Lua::ToText(L, -1).value_or("a script error");
            lua_settop(L, top);
            Orrin::Throw(Orrin::ErrorKind::Script, message);
        }
        lua_settop(L, top);
    };
}

Lua::Table OpenWith(UIViewRoot& root, const Lua::Table& view, const Options& options, bool async) {
    if (async) {
        root.OpenViewAsync(view, options.style, options.context, Deliver(options.callback));
        return {};
    }
    return root.OpenView(view, options.style, options.context);
}

std::vector<ViewKey> ExcludedTables(lua_State* L, int index) {
    std::vector<ViewKey> keys;
    if (lua_isnoneornil(L, index)) {
        return keys;
    }
    if (!lua_istable(L, index)) {
        Lua::ThrowArgType(index - 1, "a list of view class tables");
    }
    for (lua_Integer k = 1;; ++k) {
        if (lua_rawgeti(L, index, k) == LUA_TNIL) {
            lua_pop(L, 1);
            return keys;
        }
        if (!lua_istable(L, -1)) {
            Lua::ThrowElementType(L, index, k);
        }
        keys.push_back(ViewKey::Of(Lua::Convert<Lua::Table>::Check(L, -1)));
        lua_pop(L, 1);
    }
}

}  // namespace

void Lua_Dorva_UIViewRoot::reg(lua_State* state) {
    Lua::Class<UIViewRoot, Orrin::ScriptComponent>(state, "Dorva.UIViewRoot")
        .Method(
            "Open",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                return OpenWith(root, ViewTable(L, 2), ReadOptions(L, 3, StyleArg | ContextArg),
                                false);
            })
        .Method(
            "OpenAsync",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                OpenWith(root, ViewTable(L, 2),
                         ReadOptions(L, 3, StyleArg | ContextArg | CallbackArg), true);
            })
        .Method(
            "Close",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                root.Close(ViewTable(L, 2), ReadOptions(L, 3, DestroyArg).destroy, true);
            })
        .Method(
            "OpenAndClose",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table open = ViewTable(L, 2);
                Options options = ReadOptions(L, 4, StyleArg | ContextArg | DestroyArg);
                root.Close(ViewTable(L, 3), options.destroy, true);
                return OpenWith(root, open, options, false);
            })
        .Method(
            "OpenAndCloseAsync",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table open = ViewTable(L, 2);
                Options options =
                    ReadOptions(L, 4, StyleArg | ContextArg | DestroyArg | CallbackArg);
                root.Close(ViewTable(L, 3), options.destroy, true);
                OpenWith(root, open, options, true);
            })
        .Method(
            "OpenOrClose",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table view = ViewTable(L, 2);
                Options options = ReadOptions(L, 3, StyleArg | ContextArg | DestroyArg);
                if (root.Exists(view, false)) {
                    root.Close(view, options.destroy, true);
                } else {
                    OpenWith(root, view, options, false);
                }
            })
        .Method(
            "OpenOrCloseAsync",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table view = ViewTable(L, 2);
                Options options = ReadOptions(L, 3, StyleArg | ContextArg | DestroyArg);
                if (root.Exists(view, false)) {
                    root.Close(view, options.destroy, true);
                } else {
                    OpenWith(root, view, options, true);
                }
            })
        .Method(
            "OpenAndPush",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table open = ViewTable(L, 2);
                Lua::Table pushed = ViewTable(L, 3);
                Options options = ReadOptions(L, 4, StyleArg | ContextArg | DestroyArg);
                root.Push(ViewKey::Of(open), ViewKey::Of(pushed), options.destroy);
                return OpenWith(root, open, options, false);
            })
        .Method(
            "OpenAndPushAsync",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table open = ViewTable(L, 2);
                Lua::Table pushed = ViewTable(L, 3);
                Options options =
                    ReadOptions(L, 4, StyleArg | ContextArg | DestroyArg | CallbackArg);
                root.Push(ViewKey::Of(open), ViewKey::Of(pushed), options.destroy);
                OpenWith(root, open, options, true);
            })
        .Method(
            "CloseAndBack",
            +[](UIViewRoot& root, lua_State* L, Rest) {
                Lua::Table close = ViewTable(L, 2);
                if (lua_istable(L, 3)) {
                    return root.CloseAndBack(close, ViewTable(L, 3),
                                             ReadOptions(L, 4, DestroyArg).destroy);
                }
                return root.CloseAndBack(close, ReadOptions(L, 3, DestroyArg).destroy);
            })
        .Method(
            "CloseAll", +[](UIViewRoot& root, bool destroy) { root.CloseAll(destroy); })
        .Method(
            "DestroyAll",
            +[](UIViewRoot& root, lua_State* L, Rest) { root.DestroyAll(ExcludedTables(L, 2)); })
        .Method(
            "Exists",
            +[](UIViewRoot& root, const std::string& ident) { return root.Exists(ident, false); })
        .Method(
            "Exists", +[](UIViewRoot& root, const std::string& ident,
                          bool checkInvisible) { return root.Exists(ident, checkInvisible); })
        .Method(
            "Exists", +[](UIViewRoot& root, Lua::Table view) { return root.Exists(view, false); })
        .Method(
            "Exists", +[](UIViewRoot& root, Lua::Table view,
                          bool checkInvisible) { return root.Exists(view, checkInvisible); })
        .Method(
            "Get",
            +[](UIViewRoot& root, const std::string& ident) { return root.Get(ident, false); })
        .Method(
            "Get", +[](UIViewRoot& root, const std::string& ident,
                       bool checkInvisible) { return root.Get(ident, checkInvisible); })
        .Method(
            "Get",
            +[](UIViewRoot& root, Lua::Table view) {
                UIViewRoot::EntityPtr entity = root.TryGet(view, false);
                auto* scripted =
                    entity ? dynamic_cast<UIScriptableView*>(entity->view.get()) : nullptr;
                return scripted ? scripted->instance() : Lua::Table{};
            })
        .Method(
            "Get",
            +[](UIViewRoot& root, Lua::Table view, bool checkInvisible) {
                UIViewRoot::EntityPtr entity = root.TryGet(view, checkInvisible);
                auto* scripted =
                    entity ? dynamic_cast<UIScriptableView*>(entity->view.get()) : nullptr;
                return scripted ? scripted->instance() : Lua::Table{};
            })
        .Method(
            "IsFocused",
            +[](UIViewRoot& root, Lua::Table view) { return root.IsFocused(ViewKey::Of(view)); })
        .Method(
            "IsOnTop",
            +[](UIViewRoot& root, Lua::Table view) { return root.IsOnTop(ViewKey::Of(view)); })
        .Method(
            "UpdateFocus", +[](UIViewRoot& root) { root.UpdateFocus(); })
        .Method(
            "UpdateFocusByParent",
            +[](UIViewRoot& root, bool focus) { root.UpdateFocusByParent(focus); })
        .Method(
            "CheckLayer",
            +[](UIViewRoot& root, const std::string& topident) { root.CheckLayer(topident); })
        .Static(
            "SetIsAdaptation", +[](bool value) { UIViewRoot::SetIsAdaptation(value); })
        .Static(
            "SetAdaptationValue", +[](float value) { UIViewRoot::SetAdaptationValue(value); })
        .Static(
            "SetAdaptationHash",
            +[](std::vector<std::string> hash) { UIViewRoot::SetAdaptationHash(hash); })
        .StaticProperty("adaptationSize", &UIViewRoot::adaptationSize,
                        &UIViewRoot::setAdaptationSize)
        .StaticProperty("Instance", &UIViewRoot::Instance, &UIViewRoot::setInstance);
}

}  // namespace Dorva
