#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"

#include "scriptapi/bindings/core/SharedKinds.h"

namespace Dorva {

void Lua_Dorva_Disposable::reg(lua_State* state) {
    Lua::Class<Disposable>(state, "Dorva.Disposable")
        .Method(
            "Dispose", +[](Disposable& d) { d.Dispose(); });
}

}  // namespace Dorva
