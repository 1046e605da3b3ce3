#include "scriptapi/registries/Lua_LogWrapper.h"

#include "base/Services.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Dorva {

namespace {

using Settings = Lua_LogWrapper::Settings;

Settings& Current() {
    return Orrin::Services::Get<Settings>();
}

/// One message being built: its own text, depth and the tables on the path being expanded.
struct Message {
    lua_State* L;
    int tostring;  // stack index of the global "tostring", or 0 when it is not a function
    std::int64_t depth;
    std::string text;
    std::vector<const void*> path;

    void AppendText(int index) {
        index = lua_absindex(L, index);
        std::size_t length = 0;
        const char* chars = nullptr;
        if (tostring) {
            lua_pushvalue(L, tostring);
            lua_pushvalue(L, index);
            lua_call(L, 1, 1);  // a failing conversion ends the call: nothing is logged
            chars = lua_tolstring(L, -1, &length);
            if (chars == nullptr) {
                luaL_error(L, "'tostring' must return a string to 'print'");
            }
        } else {
            chars = luaL_tolstring(L, index, &length);
        }
        text.append(chars, length);
        lua_pop(L, 1);
    }

    void Indent(int layer, int extra) {
        text.append(static_cast<std::size_t>(Lua_LogWrapper::INDENT_CNT * layer + extra),
                    Lua_LogWrapper::INDENT_CHAR);
    }

    bool OnPath(int index) const {
        return std::find(path.begin(), path.end(), lua_topointer(L, index)) != path.end();
    }

    void AppendTable(int index, int layer) {
        index = lua_absindex(L, index);
        luaL_checkstack(L, 8, "log table");
        path.push_back(lua_topointer(L, index));
        Indent(layer, 0);
        text += "{\n";
        lua_pushnil(L);
        while (lua_next(L, index)) {
            Indent(layer, Lua_LogWrapper::INDENT_CNT);
            bool numberKey = lua_type(L, -2) == LUA_TNUMBER;
            if (numberKey) {
                text += '[';
            }
            AppendText(-2);
            text += numberKey ? "] = " : " = ";
            if (lua_istable(L, -1) && layer + 1 < depth && !OnPath(-1) &&
                text.size() < Lua_LogWrapper::kMaxExpandedText) {
                text += '\n';
                AppendTable(-1, layer + 1);
            } else {
                AppendText(-1);
                text += '\n';
            }
            lua_pop(L, 1);
        }
        Indent(layer, 0);
        text += "}\n";
        path.pop_back();
    }
};

/// Formats the values from `first` to the top and writes them at `level`.
void Print(lua_State* L, int first, int level, std::int64_t depth) {
    const Settings settings = Current();
    int top = lua_gettop(L);
    lua_getglobal(L, "tostring");
    Message message{L,
                    lua_isfunction(L, -1) ? lua_gettop(L) : 0,
                    std::min(depth, Lua_LogWrapper::kMaxTableDepth),
                    {},
                    {}};
    for (int i = first; i <= top; ++i) {
        if (message.depth >= 1 && lua_istable(L, i)) {
            message.AppendTable(i, 0);
            continue;
        }
        message.AppendText(i);
        message.text += i < top ? Lua_LogWrapper::INDENT_CHAR : '\n';
    }
    if (settings.stackTraceEnabled) {
        lua_getglobal(L, "debug");
        if (lua_istable(L, -1)) {
            lua_getfield(L, -1, "traceback");
            if (lua_isfunction(L, -1)) {
                lua_call(L, 0, 1);
                if (const char* trace = lua_tostring(L, -1)) {
                    message.text += trace;
                    message.text += '\n';
                }
            }
        }
    }
    lua_settop(L, top);
    switch (level) {
        case Lua_LogWrapper::LL_WARN:
            Orrin::Log::Warning(message.text);
            break;
        case Lua_LogWrapper::LL_ERROR:
        case Lua_LogWrapper::LL_CRITICAL:
            Orrin::Log::Error(message.text);
            break;
        default:
            Orrin::Log::Info(message.text);
            break;
    }
}

}  // namespace

std::vector<void (*)(lua_State*)> Lua_LogWrapper::GetBindList() {
    return {&Lua_LogWrapper::reg};
}

void Lua_LogWrapper::reg(lua_State* state) {
    lua_newtable(state);
    lua_pushcfunction(state, &LogMsg);
    lua_setfield(state, -2, "logMsg");
    lua_pushcfunction(state, &LogWithDepth);
    lua_setfield(state, -2, "logd");
    lua_pushcfunction(state, &SetStackTraceEnabled);
    lua_setfield(state, -2, "setStackTraceEnabled");
    lua_pushcfunction(state, &SetPrintTableDepth);
    lua_setfield(state, -2, "setPrintTableDepth");
    lua_setglobal(state, "logw_c");
}

int Lua_LogWrapper::LogMsg(lua_State* state) {
    if (lua_gettop(state) < 2 || !lua_isinteger(state, 1)) {
        return 0;
    }
    lua_Integer level = lua_tointeger(state, 1);
    Print(state, 2, level < 0 || level > LL_CRITICAL ? LL_LOG : static_cast<int>(level),
          Current().printTableDepth);
    return 0;
}

int Lua_LogWrapper::LogWithDepth(lua_State* state) {
    if (lua_gettop(state) < 2 || !lua_isinteger(state, 1)) {
        return 0;
    }
    Print(state, 2, LL_LOG, lua_tointeger(state, 1));
    return 0;
}

int Lua_LogWrapper::SetStackTraceEnabled(lua_State* state) {
    if (lua_isboolean(state, 1)) {
        Current().stackTraceEnabled = lua_toboolean(state, 1) != 0;
    }
    return 0;
}

int Lua_LogWrapper::SetPrintTableDepth(lua_State* state) {
    if (lua_isinteger(state, 1)) {
        Current().printTableDepth = lua_tointeger(state, 1);
    }
    return 0;
}

}  // namespace Dorva
