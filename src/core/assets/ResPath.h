#pragma once
// Path prefixes that callers put before asset names.
#include <string_view>

namespace Dorva::ResPath {

inline constexpr std::string_view CHARACTER_3DMODE = "Prefab/Avatar/";
inline constexpr std::string_view ALPHA_MAT_CONFIG_DATA = "Prefab/ArtConfig/AlphaMatConfigData";
inline constexpr std::string_view MAT_PATH = "Mat/";
inline constexpr std::string_view UIATLAS = "UI/Atlas/";
inline constexpr std::string_view SHADER_PATH = "Shader/";

}  // namespace Dorva::ResPath
