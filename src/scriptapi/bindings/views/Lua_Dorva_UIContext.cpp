#include "scriptapi/bindings/views/Lua_Dorva_UIContext.h"

#include "scriptapi/bindings/views/ViewKinds.h"

namespace Dorva {

namespace {
/// A pooled context with every pair of a script table, keys in their text form; nil gives an
/// empty context.
std::shared_ptr<UIContext> FromTable(lua_State* L, int index) {
    std::shared_ptr<UIContext> context = UIContext::Get();
    if (!lua_istable(L, index)) {
        return context;
    }
    int at = lua_absindex(L, index);
    lua_pushnil(L);
    while (lua_next(L, at) != 0) {
        lua_pushvalue(L, -2);
        std::size_t length = 0;
        const char* key = luaL_tolstring(L, -1, &length);
        std::string name(key, length);
        lua_pop(L, 2);
        context->Set(std::move(name), Lua::ToValue(L, -1));
        lua_pop(L, 1);
    }
    return context;
}
}  // namespace

void Lua_Dorva_UIContext::reg(lua_State* state) {
    using Orrin::Value;
    Lua::Class<UIContext> cls(state, "Dorva.UIContext");
    cls.Static(
           "Get", +[]() { return UIContext::Get(); })
        .Static(
            "Get",
            +[](lua_State* L, Value values) {
                if (!values.isNil() && !lua_istable(L, 1)) {
                    Lua::ThrowArgType(1, "table");
                }
                return FromTable(L, 1);
            })
        .Method(
            "Get", +[](UIContext& c, const std::string& name) { return c.Get(name); })
        .Method(
            "TryGet", +[](UIContext& c, const std::string& name,
                          Lua::Out<Value>& value) { return c.TryGet(name, value.value); })
        .Method(
            "Set",
            +[](UIContext& c, const std::string& name, Value value) {
                c.Set(name, std::move(value));
                return std::static_pointer_cast<UIContext>(c.shared_from_this());
            })
        .Method(
            "Remove",
            +[](UIContext& c, const std::string& name) {
                c.Remove(name);
                return std::static_pointer_cast<UIContext>(c.shared_from_this());
            })
        .Method(
            "Contains", +[](UIContext& c, const std::string& name) { return c.Contains(name); });
    Lua::Runtime::Of(state).BindBoxed(typeid(UIContext), cls.info());
}

}  // namespace Dorva
