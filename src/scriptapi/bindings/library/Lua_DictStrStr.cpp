/*
 * Exposes a dictionary with texts as both keys and values to scripts as DictStrStr.
 */
#include "scriptapi/bindings/library/Lua_DictStrStr.h"

#include "scriptapi/bindings/library/DictionaryBinding.h"

#include <cstdint>
#include <string>

namespace Dorva {

void Lua_DictStrStr::reg(lua_State* state) {
    BindDictionary<std::string, std::string>(state, "DictStrStr");
}

}  // namespace Dorva
