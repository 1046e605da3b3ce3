#pragma once
// The keys that entries of authored files keep for themselves beside their object's fields. A
// field of the same name is written behind a "$" (see `OwnKeys`).
#include <array>
#include <string_view>

namespace Orrin {

inline constexpr std::array<std::string_view, 3> kComponentKeys{"type", "id", "enabled"};
inline constexpr std::array<std::string_view, 1> kDataAssetKeys{"type"};

}  // namespace Orrin
