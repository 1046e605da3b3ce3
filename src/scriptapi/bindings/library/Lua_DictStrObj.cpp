/*
 * Exposes a dictionary from texts to general values to scripts as DictStrObj.
 */
#include "scriptapi/bindings/library/Lua_DictStrObj.h"

#include "scriptapi/bindings/library/DictionaryBinding.h"

#include <cstdint>
#include <string>

namespace Dorva {

void Lua_DictStrObj::reg(lua_State* state) {
    BindDictionary<std::string, Orrin::Value>(state, "DictStrObj");
}

}  // namespace Dorva
