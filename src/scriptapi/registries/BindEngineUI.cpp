#include "scriptapi/registries/BindEngineUI.h"

namespace Dorva {

std::vector<void (*)(lua_State*)> BindEngineUI::GetBindList() {
    return {};
}

}  // namespace Dorva
