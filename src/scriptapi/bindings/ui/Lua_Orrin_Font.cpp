#include "scriptapi/bindings/ui/Lua_Orrin_Font.h"

#include "host/render/Material.h"
#include "host/render/Texture2D.h"
#include "host/text/Font.h"
#include "scriptapi/bindings/render/RenderTypes.h"

#include <string>
#include <vector>

namespace Dorva {

void Lua_Orrin_Font::reg(lua_State* state) {
    using Orrin::Font;
    using Orrin::Shared;
    Lua::Class<Font, Orrin::Object>(state, "Orrin.Font")
        .Static(
            "CreateDynamicFontFromOSFont",
            +[](std::vector<std::string> names, int size) {
                return Font::CreateDynamicFontFromOSFont(names, size);
            })
        .Static(
            "CreateDynamicFontFromOSFont",
            +[](std::string name, int size) {
                std::vector<std::string> names{std::move(name)};
                return Font::CreateDynamicFontFromOSFont(names, size);
            })
        .Static("GetDefault", &Font::GetDefault)
        .Property("fontSize", &Font::fontSize, &Font::setFontSize)
        .Property("familyName", &Font::familyName)
        .Property("fallbacks", &Font::fallbacks, &Font::setFallbacks)
        .Method(
            "HasCharacter", +[](Font& f, int c) { return c >= 0 && f.HasCharacter(char32_t(c)); })
        .Method(
            "HasCharacters", +[](Font& f, std::string text) { return f.HasCharacters(text); })
        .Method(
            "RequestCharactersInTexture",
            +[](Font& f, std::string text) { f.RequestCharactersInTexture(text); })
        .Method(
            "RequestCharactersInTexture",
            +[](Font& f, std::string text, int size) { f.RequestCharactersInTexture(text, size); })
        .Method(
            "GetLineHeight", +[](Font& f, int size) { return f.lineHeight(size); })
        .Property("material", &Font::material)
        .Property("texture", &Font::texture);
}

}  // namespace Dorva
