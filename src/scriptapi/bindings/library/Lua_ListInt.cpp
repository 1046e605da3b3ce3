/*
 * Exposes a list of 32-bit whole numbers to scripts as ListInt.
 */
#include "scriptapi/bindings/library/Lua_ListInt.h"

#include "scriptapi/bindings/library/ListBinding.h"

#include <cstdint>

namespace Dorva {

void Lua_ListInt::reg(lua_State* state) {
    BindList<std::int32_t>(state, "ListInt");
}

}  // namespace Dorva
