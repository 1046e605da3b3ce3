#pragma once
// Reading the script tables that effect requests and settings arrive in.
#include "lua/Stack.h"

#include <optional>
#include <string>
#include <string_view>

namespace Dorva {

/// The value under `key` as text (numbers as their text), or none when absent or of another
/// kind. None without a table.
std::optional<std::string> TableText(const Lua::Table& table, std::string_view key);

}  // namespace Dorva
