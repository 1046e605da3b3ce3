#include "scriptapi/bindings/services/Lua_Orrin_JavaObject.h"

#include "scriptapi/bindings/services/JavaTypes.h"

namespace Dorva {

void Lua_Orrin_JavaObject::reg(lua_State* state) {
    using Orrin::JavaObject;
    using Args = const Lua::Params<Orrin::Value>&;
    using Self = const JavaObject&;
    Lua::Class<JavaObject>(state, "Orrin.JavaObject")
        .Constructor(+[](const std::string& className, Args args) {
            return JavaObject::New(className, args.items);
        })
        .Method(
            "Call", +[](Self self, const std::string& method,
                        Args args) { self.Call(method, Orrin::JavaType::Void, args.items); })
        .Method(
            "CallStatic",
            +[](Self self, const std::string& method, Args args) {
                self.CallStatic(method, Orrin::JavaType::Void, args.items);
            })
        .Method(
            "Set",
            +[](Self self, const std::string& field, const Orrin::Value& v) { self.Set(field, v); })
        .Method(
            "SetStatic", +[](Self self, const std::string& field,
                             const Orrin::Value& v) { self.SetStatic(field, v); })
        .Method(
            "ToString", +[](Self self) { return self.ToString(); });
}

}  // namespace Dorva
