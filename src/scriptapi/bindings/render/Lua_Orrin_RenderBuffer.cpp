#include "scriptapi/bindings/render/Lua_Orrin_RenderBuffer.h"

#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_RenderBuffer::reg(lua_State* state) {
    // Got from a render texture's `colorBuffer` or `depthBuffer`; nothing to read or change.
    Lua::Class<ScriptRenderBuffer>(state, "Orrin.RenderBuffer");
}

}  // namespace Dorva
