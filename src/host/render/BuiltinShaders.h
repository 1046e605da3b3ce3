#pragma once
// Sources of the shaders that come with the renderer.
#include <string_view>

namespace Orrin {

/// The source of a built-in shader, or empty for another name.
std::string_view BuiltinShaderSource(std::string_view name);

}  // namespace Orrin
