#include "scriptapi/bindings/text/Lua_Orrin_Text_FontAsset.h"

#include "base/text/Utf.h"
#include "host/text/FontAsset.h"
#include "scriptapi/bindings/render/RenderTypes.h"

#include <string>
#include <vector>

namespace Dorva {

void Lua_Orrin_Text_FontAsset::reg(lua_State* state) {
    using Orrin::Font;
    using Orrin::FontAsset;
    using Orrin::Shared;
    using Assets = std::vector<Shared<FontAsset>>;
    Lua::Class<FontAsset, Orrin::Object>(state, "Orrin.Text.FontAsset")
        .Static("CreateFontAsset", &FontAsset::CreateFontAsset)
        .Property("sourceFontFile", &FontAsset::sourceFontFile)
        .Property(
            "fallbackFontAssetTable", &FontAsset::fallbackFontAssetTable,
            +[](FontAsset& a, Assets list) { a.setFallbackFontAssetTable(std::move(list)); })
        .StaticProperty(
            "globalFallbacks", &FontAsset::globalFallbacks,
            +[](Assets list) { FontAsset::SetGlobalFallbacks(std::move(list)); })
        // A character is the first one of a text.
        .Method(
            "HasCharacter",
            +[](const FontAsset& a, std::string c, bool searchFallbacks) {
                std::size_t at = 0;
                return !c.empty() && a.HasCharacter(Orrin::Utf::Decode(c, at), searchFallbacks);
            })
        .Method(
            "HasCharacter",
            +[](const FontAsset& a, std::string c) {
                std::size_t at = 0;
                return !c.empty() && a.HasCharacter(Orrin::Utf::Decode(c, at), false);
            })
        // The characters the chain lacks come back as one text, each once.
        .Method(
            "HasCharacters",
            +[](const FontAsset& a, std::string text, Lua::Out<std::string>& missing,
                bool searchFallbacks) {
                std::vector<char32_t> lacking;
                bool all = a.HasCharacters(text, &lacking, searchFallbacks);
                missing.value.clear();
                for (char32_t c : lacking) {
                    Orrin::Utf::Append(missing.value, c);
                }
                return all;
            })
        .Method(
            "HasCharacters", +[](const FontAsset& a, std::string text) {
                return a.HasCharacters(text, nullptr, false);
            });
}

}  // namespace Dorva
