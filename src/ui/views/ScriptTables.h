#pragma once
// Reading fields of script tables from native code, in the one script state.
#include "lua/Stack.h"

#include <optional>
#include <string>

namespace Dorva::ScriptTables {

/// The field's text form (a number's too), or none when it is missing or of another kind.
/// `raw` reads the table's own field, without metamethods.
std::optional<std::string> Text(const Lua::Table& table, const char* field, bool raw = false);
/// The field as a table, or empty.
Lua::Table Table(const Lua::Table& table, const char* field, bool raw = false);
/// Whether the field is present (not nil).
bool Has(const Lua::Table& table, const char* field);

/// The class of a view table: its own "class" field when that is a table, else the table.
Lua::Table ClassOf(const Lua::Table& table);

}  // namespace Dorva::ScriptTables
