#include "scriptapi/bindings/widgets/Lua_Dorva_UIAtlas.h"

#include "host/render/Sprite.h"
#include "lua/Class.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Lua {

/// The sprite map travels as a copy: a script table of names to sprites.
template <>
struct Convert<Dorva::UIAtlas::SpriteMap> {
    using Map = Dorva::UIAtlas::SpriteMap;
    static Map Check(lua_State* L, int i) {
        Map map;
        if (lua_isnoneornil(L, i)) {
            return map;
        }
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        int at = lua_absindex(L, i);
        lua_pushnil(L);
        while (lua_next(L, at) != 0) {
            if (lua_type(L, -2) != LUA_TSTRING) {
                lua_pop(L, 2);
                ThrowArgType(i, "table of sprites by name");
            }
            map[lua_tostring(L, -2)] =
                Orrin::Shared<Orrin::Sprite>(Convert<Orrin::Sprite*>::Check(L, -1));
            lua_pop(L, 1);
        }
        return map;
    }
    static void Push(lua_State* L, const Map& map) {
        lua_createtable(L, 0, static_cast<int>(map.size()));
        for (const auto& [name, sprite] : map) {
            Convert<Orrin::Sprite*>::Push(L, sprite.TryGet());
            lua_setfield(L, -2, name.c_str());
        }
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

}  // namespace Lua

namespace Dorva {

void Lua_Dorva_UIAtlas::reg(lua_State* state) {
    Lua::Class<UIAtlas, Orrin::ScriptComponent>(state, "Dorva.UIAtlas")
        .Method(
            "GetSprite",
            +[](UIAtlas& atlas, const std::string& name) { return atlas.GetSprite(name).TryGet(); })
        .Property(
            "replacement", +[](UIAtlas& atlas) { return atlas.replacement.TryGet(); },
            +[](UIAtlas& atlas, UIAtlas* next) { atlas.replacement = Orrin::Ref<UIAtlas>(next); })
        .Property(
            "m_SpriteDict", +[](UIAtlas& atlas) { return atlas.m_SpriteDict; },
            +[](UIAtlas& atlas, UIAtlas::SpriteMap map) { atlas.m_SpriteDict = std::move(map); })
        .Property("spriteCount", &UIAtlas::spriteCount);
}

}  // namespace Dorva
