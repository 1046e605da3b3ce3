#include "scriptapi/bindings/services/Lua_Orrin_JavaClass.h"

#include "scriptapi/bindings/services/JavaTypes.h"

namespace Dorva {

void Lua_Orrin_JavaClass::reg(lua_State* state) {
    using Orrin::JavaClass;
    Lua::Class<JavaClass, Orrin::JavaObject>(state, "Orrin.JavaClass")
        .Constructor(+[](const std::string& className) { return JavaClass::Find(className); });
}

}  // namespace Dorva
