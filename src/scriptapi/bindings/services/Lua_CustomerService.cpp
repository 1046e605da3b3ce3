#include "scriptapi/bindings/services/Lua_CustomerService.h"

#include "lua/Class.h"
#include "services/CustomerService.h"

namespace Dorva {

void Lua_CustomerService::reg(lua_State* state) {
    Lua::Class<CustomerService>(state, "CustomerService")
        .Static("Init", &CustomerService::Init)
        .Static("Open", &CustomerService::Open)
        .Static(
            "Open", +[]() { CustomerService::Open({}); })
        .Static("IsReady", &CustomerService::IsReady);
}

}  // namespace Dorva
