#include "scriptapi/bindings/widgets/Lua_Dorva_Locale.h"

#include "lua/Class.h"
#include "scriptapi/bindings/library/DictionaryBinding.h"
#include "ui/widgets/locale/Locale.h"

#include <optional>
#include <string>

namespace Dorva {

namespace {

using Name = std::optional<std::string>;

}  // namespace

void Lua_Dorva_Locale::reg(lua_State* state) {
    Lua::Class<Locale>(state, "Dorva.Locale")
        .StaticEvent("onLocalized", &Locale::onLocalized)
        .StaticProperty(
            "language", +[] { return Locale::language(); },
            +[](Name language) { Locale::setLanguage(language); })
        .Static(
            "Load",
            +[](Name language, const Lua::Params<std::string>& files) {
                Locale::Load(language, files.items);
            })
        .Static(
            "Set", +[](Name language,
                       Locale::TableHandle data) { Locale::Set(language, std::move(data)); })
        .Static(
            "GetText", +[](const std::string& key, const Lua::Params<Orrin::Value>& args) {
                return Locale::GetText(key, args.items);
            });
}

}  // namespace Dorva
