#include "scriptapi/registries/BindDll.h"

namespace Dorva {

std::vector<void (*)(lua_State*)> BindDll::GetBindList() {
    return {};
}

}  // namespace Dorva
