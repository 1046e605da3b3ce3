#pragma once
// How the receiver reads the fields of an answer.
#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dorva::External::Read {

/// The value under `key`, or null for an absent key.
const Orrin::Value* Find(const Orrin::ValueMap& map, std::string_view key);
/// A text, a number's decimal text, "True" or "False"; none for absent or null.
std::optional<std::string> TextForm(const Orrin::ValueMap& map, std::string_view key);
/// TextForm, throwing `Format` when there is none.
std::string Mandatory(const Orrin::ValueMap& map, std::string_view key);
std::string Optional(const Orrin::ValueMap& map, std::string_view key);
std::int32_t Integer(const Orrin::ValueMap& map, std::string_view key);
float Float(const Orrin::ValueMap& map, std::string_view key);
bool Boolean(const Orrin::ValueMap& map, std::string_view key);

}  // namespace Dorva::External::Read
