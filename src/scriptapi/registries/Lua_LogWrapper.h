#pragma once
// The script log table "logw_c": "logMsg"(level, values...), "logd"(depth, values...),
// "setStackTraceEnabled"(flag) and "setPrintTableDepth"(n). Values are joined by spaces into
// one message; tables expand into indented blocks down to the table depth; the script's stack
// trace follows unless switched off. The functions ignore wrong arguments.
//
// Each message is built in a buffer of its own call, and "logd"'s depth holds for that call
// only: a message logged from inside a text conversion or a log listener is a message of its
// own, and an error leaves no setting changed. A table met again below itself prints as its
// plain text, and no message expands more than `kMaxTableDepth` levels or much past
// `kMaxExpandedText`.
#include <cstddef>
#include <cstdint>
#include <vector>

struct lua_State;

namespace Dorva {

class Lua_LogWrapper {
public:
    static constexpr int kNumber = 5;
    static constexpr int LL_DEBUG = 0;
    static constexpr int LL_LOG = 1;
    static constexpr int LL_WARN = 2;
    static constexpr int LL_ERROR = 3;
    static constexpr int LL_CRITICAL = 4;
    static constexpr char INDENT_CHAR = ' ';
    static constexpr int INDENT_CNT = 4;
    static constexpr std::int64_t kMaxTableDepth = 32;
    /// Past this much text, tables that share parts no longer expand (a table may hold
    /// another many times over, which would double the text at every level).
    static constexpr std::size_t kMaxExpandedText = 1 << 20;

    static std::vector<void (*)(lua_State*)> GetBindList();
    static void reg(lua_State* state);

    /// The settings shared by every message of the running host.
    struct Settings {
        bool stackTraceEnabled = true;
        std::int64_t printTableDepth = 2;
    };

private:
    static int LogMsg(lua_State* state);
    static int LogWithDepth(lua_State* state);
    static int SetStackTraceEnabled(lua_State* state);
    static int SetPrintTableDepth(lua_State* state);
};

}  // namespace Dorva
