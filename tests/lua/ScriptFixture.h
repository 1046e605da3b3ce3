#pragma once
// A host with a script state: run chunks, read globals, expect script errors.
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Orrin::Testing {

class ScriptFixture : public HostFixture {
protected:
    ScriptFixture() : L(Lua::Open()) {}
    ~ScriptFixture() override { Lua::Close(L); }

    void Run(const std::string& code) { Lua::Run(L, code, "test"); }
    /// The error text a chunk raises, or "" when it runs.
    std::string ErrorOf(const std::string& code) {
        Log::SetEcho(false);
        int before = static_cast<int>(logged().size());
        try {
            Lua::Run(L, code, "test");
        } catch (const std::exception& e) {
            // The traceback was logged by the error handler: that is expected here.
            m_swallow += static_cast<int>(logged().size()) - before;
            return e.what();
        }
        return "";
    }
    template <class T>
    T Eval(const std::string& expression);

    void TearDown() override {
        // Script errors that a test provoked on purpose were logged; drop those.
        for (int i = 0; i < m_swallow; ++i) {
            ExpectLogged("");
        }
        HostFixture::TearDown();
    }

    lua_State* L;

private:
    int m_swallow = 0;
};

template <>
inline long long ScriptFixture::Eval<long long>(const std::string& expression) {
    Run("__result = " + expression);
    lua_getglobal(L, "__result");
    long long v = lua_tointeger(L, -1);
    lua_pop(L, 1);
    return v;
}
template <>
inline double ScriptFixture::Eval<double>(const std::string& expression) {
    Run("__result = " + expression);
    lua_getglobal(L, "__result");
    double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return v;
}
template <>
inline bool ScriptFixture::Eval<bool>(const std::string& expression) {
    Run("__result = " + expression);
    lua_getglobal(L, "__result");
    bool v = lua_toboolean(L, -1);
    lua_pop(L, 1);
    return v;
}
template <>
inline std::string ScriptFixture::Eval<std::string>(const std::string& expression) {
    Run("__result = tostring(" + expression + ")");
    lua_getglobal(L, "__result");
    std::string v = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return v;
}

}  // namespace Orrin::Testing
