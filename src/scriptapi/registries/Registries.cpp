#include "scriptapi/registries/Registries.h"

#include "scriptapi/registries/BindAds.h"
#include "scriptapi/registries/BindCustom.h"
#include "scriptapi/registries/BindDll.h"
#include "scriptapi/registries/BindEngine.h"
#include "scriptapi/registries/BindEngineUI.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Lua_LogWrapper.h"

namespace Dorva {

std::vector<Lua::Registry> BindRegistries() {
    return {
        {"BindEngine", BindEngine::kNumber, &BindEngine::GetBindList},
        {"BindEngineUI", BindEngineUI::kNumber, &BindEngineUI::GetBindList},
        {"BindDll", BindDll::kNumber, &BindDll::GetBindList},
        {"BindAds", BindAds::kNumber, &BindAds::GetBindList},
        {"BindCustom", BindCustom::kNumber, &BindCustom::GetBindList},
        {"BindExtension", BindExtension::kNumber, &BindExtension::GetBindList},
        {"Lua_LogWrapper", Lua_LogWrapper::kNumber, &Lua_LogWrapper::GetBindList},
    };
}

}  // namespace Dorva
