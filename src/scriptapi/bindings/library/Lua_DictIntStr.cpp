/*
 * Exposes a dictionary from 32-bit whole numbers to texts to scripts as DictIntStr.
 */
#include "scriptapi/bindings/library/Lua_DictIntStr.h"

#include "scriptapi/bindings/library/DictionaryBinding.h"

#include <cstdint>
#include <string>

namespace Dorva {

void Lua_DictIntStr::reg(lua_State* state) {
    BindDictionary<std::int32_t, std::string>(state, "DictIntStr");
}

}  // namespace Dorva
