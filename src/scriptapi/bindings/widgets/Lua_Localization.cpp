#include "scriptapi/bindings/widgets/Lua_Localization.h"

#include "host/assets/TextAsset.h"
#include "lua/Class.h"
#include "lua/OptionalList.h"
#include "scriptapi/bindings/library/DictionaryBinding.h"
#include "ui/widgets/locale/Localization.h"

#include <optional>
#include <string>
#include <vector>

namespace Lua {

/// The multi-language table travels as a copy: a script table of keys to arrays of texts.
template <>
struct Convert<std::optional<Dorva::Localization::MultiTable>> {
    using Table = Dorva::Localization::MultiTable;
    static std::optional<Table> Check(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) {
            return std::nullopt;
        }
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        Table table;
        int at = lua_absindex(L, i);
        lua_pushnil(L);
        while (lua_next(L, at) != 0) {
            if (lua_type(L, -2) != LUA_TSTRING) {
                lua_pop(L, 2);
                ThrowArgType(i, "table of texts by key");
            }
            std::string key = Convert<std::string>::Check(L, -2);
            table.Set(std::move(key), Convert<std::vector<std::string>>::Check(L, -1));
            lua_pop(L, 1);
        }
        return table;
    }
    static void Push(lua_State* L, const std::optional<Table>& table) {
        if (!table) {
            lua_pushnil(L);
            return;
        }
        lua_createtable(L, 0, table->Count());
        for (const auto& [key, texts] : table->entries()) {
            Convert<std::vector<std::string>>::Push(L, texts);
            lua_setfield(L, -2, key.c_str());
        }
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

}  // namespace Lua

namespace Dorva {

namespace {

using Name = std::optional<std::string>;
using Language = Localization::Language;

}  // namespace

void Lua_Localization::reg(lua_State* state) {
    Lua::Class<Localization>(state, "Localization")
        .StaticProperty(
            "loadFunction", +[] { return Localization::loadFunction(); },
            +[](Localization::LoadFunction f) { Localization::setLoadFunction(std::move(f)); })
        .StaticProperty("localizationHasBeenSet", &Localization::localizationHasBeenSet,
                        &Localization::setLocalizationHasBeenSet)
        .StaticProperty(
            "dictionary",
            +[] { return std::optional<Localization::MultiTable>(Localization::dictionary()); },
            +[](std::optional<Localization::MultiTable> table) {
                Localization::setDictionary(std::move(table));
            })
        .StaticProperty(
            "knownLanguages", +[] { return Localization::knownLanguages(); })
        .StaticProperty(
            "language", +[] { return Localization::language(); },
            +[](Name language) { Localization::setLanguage(language); })
        .Static(
            "GetLangByEnum", +[](int lang) { return Localization::GetLangByEnum(lang); })
        .Static(
            "GetLangByFile", +[](Name file) { return Localization::GetLangByFile(file); })
        .Static(
            "IsSameLanguage",
            +[](int lang, Name file) {
                return Localization::IsSameLanguage(static_cast<Language>(lang), (file));
            })
        .Static("GetLangName", &Localization::GetLangName)
        .Static(
            "Load", +[](Orrin::TextAsset* asset) { Localization::Load(asset); })
        .Static(
            "Set",
            +[](const std::string& name, Localization::TableHandle table) {
                Localization::Set(name, std::move(table));
            })
        .Static(
            "Set", +[](const std::string& name,
                       const std::vector<std::uint8_t>& bytes) { Localization::Set(name, bytes); })
        .Static(
            "LoadCSV", +[](Orrin::TextAsset* asset) { return Localization::LoadCSV(asset); })
        .Static(
            "LoadCSV",
            +[](const std::vector<std::uint8_t>& bytes) {
                return Localization::LoadCSV(std::optional<Localization::Bytes>(bytes));
            })
        .Static("Get", &Localization::Get)
        .Static(
            "Format",
            +[](const std::string& key, const Lua::Params<Orrin::Value>& parameters) {
                return Localization::Format(key, parameters.items);
            })
        .Static("Exists", &Localization::Exists)
        .Static("GetFontAtlas", &Localization::GetFontAtlas);
}

}  // namespace Dorva
