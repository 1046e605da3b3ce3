/*
 * Assembles shader source as plain text: a header with the name and properties, then one block per
 * pass, each built from a shared opening, the caller's fragment code and a closing line.
 */
#include "presentation/imageeffects/ShaderText.h"

namespace Dorva::ShaderText {

namespace {

// Vertex positions go to clip space untransformed, so the drawn mesh must itself span -1 to 1 to
// cover the target. Pass code must not declare uv, color, _MainTex or luma again.
constexpr std::string_view kPassStart = R"(pass
zwrite off
ztest always
cull off
vertex
out vec2 uv;
void main() {
    uv = orrin_UV0;
    gl_Position = vec4(orrin_Vertex.xy, 0.0, 1.0);
}
fragment
in vec2 uv;
out vec4 color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
)";

}  // namespace

std::string FullScreen(std::string_view name, std::string_view header,
                       std::initializer_list<std::string_view> passes) {
    std::string text = "shader ";
    text += name;
    text += "\nqueue Overlay\nproperty _MainTex texture white\n";
    // A header that isn't empty must end in a newline, since the next text begins directly with
    // the word pass.
    text += header;
    for (std::string_view pass : passes) {
        text += kPassStart;
        text += pass;
        text += "\nend\n";
    }
    return text;
}

}  // namespace Dorva::ShaderText
