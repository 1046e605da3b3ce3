#include "scriptapi/bindings/widgets/Lua_Dorva_Locale.h"

#include "lua/Class.h"
#include "scriptapi/bindings/library/DictionaryBinding.h"
#include "ui/widgets/locale/Locale.h"

#include <optional>
#include <string>
#include <vector>

namespace Dorva {

namespace {

using Name = std::optional<std::string>;

// Load(language, files...): the files come as trailing texts or as one array of texts.
void Load(lua_State* L) {
    Name language = Lua::Convert<Name>::Check(L, 1);
    std::vector<std::string> files;
    for (int at = 2; at <= lua_gettop(L); ++at) {
        if (lua_istable(L, at)) {
            auto listed = Lua::Convert<std::vector<std::string>>::Check(L, at);
            files.insert(files.end(), listed.begin(), listed.end());
        } else {
            files.push_back(Lua::Convert<std::string>::Check(L, at));
        }
    }
    Locale::Load(language, files);
}

}  // namespace

void Lua_Dorva_Locale::reg(lua_State* state) {
    Lua::Class<Locale>(state, "Dorva.Locale")
        .StaticEvent("onLocalized", &Locale::onLocalized)
        .StaticProperty(
            "language", +[] { return Locale::language(); },
            +[](Name language) { Locale::setLanguage(language); })
        .Static("Load", &Load)
        .Static(
            "Set", +[](Name language,
                       Locale::TableHandle data) { Locale::Set(language, std::move(data)); })
        .Static(
            "GetText", +[](const std::string& key, const Lua::Params<Orrin::Value>& args) {
                return Locale::GetText(key, args.items);
            });
}

}  // namespace Dorva
