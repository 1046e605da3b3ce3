/*
 * Exposes a list of texts to scripts as ListString.
 */
#include "scriptapi/bindings/library/Lua_ListString.h"

#include "scriptapi/bindings/library/ListBinding.h"

#include <string>

namespace Dorva {

void Lua_ListString::reg(lua_State* state) {
    BindList<std::string>(state, "ListString");
}

}  // namespace Dorva
