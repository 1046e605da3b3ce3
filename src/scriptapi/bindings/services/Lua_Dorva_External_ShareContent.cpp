#include "scriptapi/bindings/services/Lua_Dorva_External_ShareContent.h"

#include "scriptapi/bindings/services/ServiceTypes.h"

namespace Dorva {

void Lua_Dorva_External_ShareContent::reg(lua_State* state) {
    using External::ShareContent;
    Lua::Class<ShareContent>(state, "Dorva.External.ShareContent")
        .Constructor<>()
        .Field("path", &ShareContent::path)
        .Field("title", &ShareContent::title)
        .Field("description", &ShareContent::description)
        .Field("url", &ShareContent::url)
        .Field("shareType", &ShareContent::shareType)
        .Field("plat", &ShareContent::plat);
}

}  // namespace Dorva
