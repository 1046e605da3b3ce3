#include "scriptapi/bindings/widgets/Lua_Dorva_UIRichText.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "lua/Class.h"
#include "scriptapi/bindings/ui/UITypes.h"
#include "ui/widgets/text/UIRichText.h"

namespace Lua {

/// Styles travel as a list of tables {styleName =, uiObject =, type =}.
template <>
struct Convert<std::vector<Dorva::UIRichText::Style>> {
    using Style = Dorva::UIRichText::Style;
    static std::vector<Style> Check(lua_State* L, int i) {
        std::vector<Style> styles;
        if (lua_isnoneornil(L, i)) {
            return styles;
        }
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        int at = lua_absindex(L, i);
        for (lua_Integer k = 1; lua_rawgeti(L, at, k) == LUA_TTABLE; ++k) {
            Style style;
            lua_getfield(L, -1, "styleName");
            style.styleName = Convert<std::string>::Check(L, -1);
            lua_getfield(L, -2, "uiObject");
            style.uiObject = Orrin::Ref<Orrin::RectTransform>(
                lua_isnil(L, -1) ? nullptr : Convert<Orrin::RectTransform*>::Check(L, -1));
            lua_getfield(L, -3, "type");
            style.type = lua_isnil(L, -1)
                             ? Style().type
                             : static_cast<Dorva::UIRichText::Type>(lua_tointeger(L, -1));
            lua_pop(L, 4);
            styles.push_back(std::move(style));
        }
        lua_pop(L, 1);
        return styles;
    }
    static void Push(lua_State* L, const std::vector<Style>& styles) {
        lua_createtable(L, static_cast<int>(styles.size()), 0);
        for (std::size_t k = 0; k < styles.size(); ++k) {
            lua_createtable(L, 0, 3);
            Convert<std::string>::Push(L, styles[k].styleName);
            lua_setfield(L, -2, "styleName");
            Convert<Orrin::RectTransform*>::Push(L, styles[k].uiObject.TryGet());
            lua_setfield(L, -2, "uiObject");
            lua_pushinteger(L, static_cast<lua_Integer>(styles[k].type));
            lua_setfield(L, -2, "type");
            lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
        }
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

}  // namespace Lua

namespace Dorva {

void Lua_Dorva_UIRichText::reg(lua_State* state) {
    using R = UIRichText;
    using Orrin::RectTransform;
    Lua::Class<R, Orrin::ScriptComponent>(state, "Dorva.UIRichText")
        .Method("AddClickListener", &R::AddClickListener)
        .Method("BeginFunctionMode", &R::BeginFunctionMode)
        .Method(
            "AddFunctionStyle", +[](R& r, const std::string& param) { r.AddFunctionStyle(param); })
        .Method(
            "AddFunctionStyle", +[](R& r, const std::string& style,
                                    const std::string& param) { r.AddFunctionStyle(style, param); })
        .Method(
            "AddFunctionStyle",
            +[](R& r, const std::string& style, const std::string& param, Orrin::Action click) {
                r.AddFunctionStyle(style, param, std::move(click));
            })
        .Method("EndFunctionMode", &R::EndFunctionMode)
        .Method("GetCloneGosByContent", &R::GetCloneGosByContent)
        .StaticProperty(
            "layerName", +[] { return R::layerName(); },
            +[](const std::string& name) { R::layerName() = name; })
        .Field("styles", &R::styles)
        .Property(
            "cacheRectTransform", +[](R& r) { return r.cacheRectTransform.TryGet(); },
            +[](R& r, RectTransform* t) { r.cacheRectTransform = Orrin::Ref<RectTransform>(t); })
        .Property(
            "contentRectTransform", +[](R& r) { return r.contentRectTransform.TryGet(); },
            +[](R& r, RectTransform* t) { r.contentRectTransform = Orrin::Ref<RectTransform>(t); })
        .Property("text", &R::text, &R::setText)
        .Property("maxWidth", &R::maxWidth, &R::setMaxWidth)
        .Property("customRenderQueue", &R::customRenderQueue, &R::setCustomRenderQueue)
        .Property("maxLine", &R::maxLine, &R::setMaxLine)
        .Property("ellipsis", &R::ellipsis, &R::setEllipsis)
        .Property("pivot", &R::pivot, &R::setPivot)
        .Property("align", &R::align, &R::setAlign)
        .Property("verticalSpacing", &R::verticalSpacing, &R::setVerticalSpacing)
        .Property("padding", &R::padding, &R::setPadding)
        .Property(
            "CustomMaterial", +[](R& r) { return r.CustomMaterial().TryGet(); },
            +[](R& r, Orrin::Material* m) {
                r.setCustomMaterial(Orrin::Shared<Orrin::Material>(m));
            })
        .Property(
            "rectTransform", +[](R& r) { return &r.rectTransform(); });
}

}  // namespace Dorva
