#pragma once
// Builds the text of a full-screen shader: each pass draws the source (`_MainTex`, with `uv`)
// over the whole target, writing `color`.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Dorva::ShaderText {

/// `header` holds the property and keyword lines; each pass is the fragment stage's
/// declarations and `main` after the common ones.
std::string FullScreen(std::string_view name, std::string_view header,
                       std::initializer_list<std::string_view> passes);

}  // namespace Dorva::ShaderText
