#include "scriptapi/bindings/views/Lua_Dorva_UIViewStack.h"

#include "host/object/Transform.h"
#include "lua/Class.h"
#include "ui/views/UIViewStack.h"

namespace Lua {

/// A page record reaches scripts as a table {name = ..., path = ..., value = transform}; left-out
/// keys are empty.
template <>
struct Convert<Dorva::UIViewStack::View> {
    static Dorva::UIViewStack::View Check(lua_State* L, int i) {
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        int at = lua_absindex(L, i);
        Dorva::UIViewStack::View view;
        view.name = Field<std::string>(L, at, "name");
        view.path = Field<std::string>(L, at, "path");
        view.value = Orrin::Ref<Orrin::Transform>(Field<Orrin::Transform*>(L, at, "value"));
        return view;
    }
    static void Push(lua_State* L, const Dorva::UIViewStack::View& view) {
        lua_createtable(L, 0, 3);
        Convert<std::string>::Push(L, view.name);
        lua_setfield(L, -2, "name");
        Convert<std::string>::Push(L, view.path);
        lua_setfield(L, -2, "path");
        Convert<Orrin::Transform*>::Push(L, view.value.TryGet());
        lua_setfield(L, -2, "value");
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i); }

private:
    template <class M>
    static M Field(lua_State* L, int at, const char* key) {
        lua_getfield(L, at, key);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            return M{};
        }
        if (!Convert<M>::Matches(L, -1)) {
            luaL_error(L, "page field '%s' has the wrong type (%s)", key, luaL_typename(L, -1));
        }
        M value = Convert<M>::Check(L, -1);
        lua_pop(L, 1);
        return value;
    }
};

}  // namespace Lua

namespace Dorva {

void Lua_Dorva_UIViewStack::reg(lua_State* state) {
    using Orrin::Transform;
    Lua::Class<UIViewStack, Orrin::Component>(state, "Dorva.UIViewStack")
        .Event("onValueChanged", &UIViewStack::onValueChanged)
        .Property("selectedIndex", &UIViewStack::selectedIndex, &UIViewStack::setSelectedIndex)
        .Property("selectedName", &UIViewStack::selectedName, &UIViewStack::setSelectedName)
        .Property("selectedValue", &UIViewStack::selectedValue)
        .Method(
            "Push", +[](UIViewStack& s, UIViewStack::View view) { s.Push(std::move(view)); })
        .Method(
            "Push", +[](UIViewStack& s, const std::string& path) { s.Push(path); })
        .Method(
            "Push", +[](UIViewStack& s, const std::string& name,
                        const std::string& path) { s.Push(name, path); })
        .Method(
            "Push", +[](UIViewStack& s, const std::string& name, const std::string& path,
                        Transform* instance) { s.Push(name, path, instance); })
        .Method(
            "Clear", +[](UIViewStack& s) { s.Clear(); });
}

}  // namespace Dorva
