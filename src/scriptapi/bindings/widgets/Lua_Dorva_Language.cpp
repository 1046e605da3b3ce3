#include "scriptapi/bindings/widgets/Lua_Dorva_Language.h"

#include "lua/Class.h"
#include "ui/widgets/locale/Language.h"

#include <string>
#include <utility>

namespace Dorva {

namespace {

template <std::size_t I>
std::string CodeAt() {
    return std::string(Language::All()[I].code);
}

template <std::size_t... I>
void AddCodes(Lua::Class<Language>& cls, std::index_sequence<I...>) {
    (cls.StaticProperty(Language::All()[I].name.data(), &CodeAt<I>), ...);
}

}  // namespace

void Lua_Dorva_Language::reg(lua_State* state) {
    Lua::Class<Language> cls(state, "Dorva.Language");
    AddCodes(cls, std::make_index_sequence<Language::kCount>{});
}

}  // namespace Dorva
