/*
 * Returns an empty vector, so a caller that walks it registers nothing.
 */
#include "scriptapi/registries/BindAds.h"

namespace Dorva {

std::vector<void (*)(lua_State*)> BindAds::GetBindList() {
    return {};
}

}  // namespace Dorva
