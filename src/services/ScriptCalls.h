#pragma once
// Calls into the scripts' global tables for the platform services: a missing state, table or
// function is a failure the caller sees; an error inside the script function is logged with its
// traceback and the call returns nothing.
#include "base/Value.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lua {
struct Table;
}

namespace Dorva::External {

class ScriptCalls {
public:
    /// The global table of that name (a dotted name walks nested tables); empty when absent.
    /// Throws `InvalidCast` when the global is not a table, `InvalidOperation` without scripts.
    static Lua::Table Table(std::string_view name);
    /// Calls `table.name(args...)` (the table is not passed).
    static Orrin::Value Call(const Lua::Table& table, std::string_view name,
                             const std::vector<Orrin::Value>& args = {});
    /// Calls the function of the "SDKManager" table.
    static Orrin::Value Manager(std::string_view name, const std::vector<Orrin::Value>& args = {});
    static bool HasScripts();
    /// The pairs of a script table in its own order, as texts: a text as it is, an integer in
    /// decimal, another number in its general form, a boolean as "True" or "False". Empty for
    /// an absent table.
    static std::vector<std::pair<std::string, std::string>> Pairs(const Lua::Table& table);
};

}  // namespace Dorva::External
