#pragma once
// Calls a function of a global script table by name. A missing table or function, and a script
// error, throw as `DorvaLua::CallMethod` does.
#include "base/Value.h"

#include <string_view>
#include <vector>

namespace Dorva {

class LuaUtil {
public:
    static void CallLuaUIMethod(std::string_view luaUIName, std::string_view method,
                                const std::vector<Orrin::Value>& args);
    static void CallLuaMethod(std::string_view luaName, std::string_view method,
                              const std::vector<Orrin::Value>& args);
};

}  // namespace Dorva
