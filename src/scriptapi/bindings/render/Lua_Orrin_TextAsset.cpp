/*
 * Binds text assets, which scripts can build from a string and then read as text or bytes.
 */
#include "scriptapi/bindings/render/Lua_Orrin_TextAsset.h"

#include "host/assets/TextAsset.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TextAsset::reg(lua_State* state) {
    using Orrin::TextAsset;
    Lua::Class<TextAsset, Orrin::Object>(state, "Orrin.TextAsset")
        .Constructor(+[](const std::string& text) {
            // Copies the string byte for byte, so "abc" becomes 97, 98, 99 and embedded zeros
            // survive.
            return Orrin::Shared<TextAsset>(
                new TextAsset(std::vector<std::uint8_t>(text.begin(), text.end())));
        })
        .Property("text", &TextAsset::text)
        .Property("bytes", &TextAsset::bytes);
}

}  // namespace Dorva
