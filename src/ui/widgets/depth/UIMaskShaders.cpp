/*
 * Builds the mask shader and the clipping twins once and publishes them as built-in resources.
 * Install makes each twin by passing a built-in shader's source text through ClippingTwin, then
 * keeps the result in the Installed service, whose flag turns later calls into no-ops. Mask and
 * twins must agree on the stencil: both use bit 128, which the mask writes and the twins test.
 */
#include "ui/widgets/depth/UIMaskShaders.h"

#include "base/Services.h"
#include "host/assets/Resources.h"
#include "host/render/BuiltinShaders.h"
#include "host/render/Shader.h"

#include <string>
#include <string_view>
#include <vector>

namespace UIMaskShaders {

namespace {

struct Installed {
    bool done = false;
    // Kept alive so that `Shader::Find` knows them by name, as authored materials find them.
    std::vector<Orrin::Shared<Orrin::Shader>> shaders;
};

constexpr std::string_view kMask = R"(shader Shader/UIMask/UI-Mask
queue Transparent
tag RenderType Transparent
property _MainTex texture white
property _Color color 1 1 1 1
pass
zwrite off
ztest Always
cull off
colormask 0
stencil ref 128 writemask 128 comp Always pass Replace
vertex
out vec2 uv;
out vec4 tint;
void main() {
    uv = orrin_UV0;
    tint = orrin_Color;
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
in vec2 uv;
in vec4 tint;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 color;
void main() {
    color = texture(_MainTex, uv) * _Color * tint;
    // Transparent texels of the mask's picture are outside its shape.
    if (color.a < 0.01) {
        discard;
    }
}
end
)";

// A twin's path is the prefix plus this name, and UIParticleMask looks it up by the name of the
// material's shader, so the entries must be exact shader names.
constexpr std::string_view kClipped[] = {"Orrin/Sprite", "Orrin/Unlit"};

// The same shader drawing only where a mask marked the stencil.
std::string ClippingTwin(std::string_view name) {
    std::string_view source = Orrin::BuiltinShaderSource(name);
    std::string out;
    std::size_t at = 0;
    bool first = true;
    while (at < source.size()) {
        std::size_t end = source.find('\n', at);
        // The line keeps its newline, so lines are copied unchanged; a last line without one ends
        // at the end of the source.
        end = end == std::string_view::npos ? source.size() : end + 1;
        std::string_view line = source.substr(at, end - at);
        at = end;
        if (first) {
            // The first line, which holds the shader's name, is replaced so that the twin does not
            // share the original's name.
            out += "shader Shader/UIMask/" + std::string(name) + "\n";
            first = false;
            continue;
        }
        out += line;
        // The stencil line goes in right after each pass line, so every pass is clipped. Its
        // writemask of 0 leaves the mask's marks intact for whatever draws next.
        if (line == "pass\n" || line.starts_with("pass ")) {
            out += "stencil ref 128 readmask 128 comp Equal writemask 0\n";
        }
    }
    return out;
}

}  // namespace

void Install() {
    auto& state = Orrin::Services::Get<Installed>();
    if (state.done) {
        return;
    }
    state.done = true;
    auto add = [&state](const std::string& path, Orrin::Shared<Orrin::Shader> shader) {
        state.shaders.push_back(shader);
        Orrin::Resources::AddBuiltin(path, Orrin::Shader::StaticType(),
                                     [shader] { return Orrin::Shared<Orrin::Object>(shader); });
    };
    add("Shader/UIMask/UI-Mask", Orrin::Shader::Create(kMask, "UI-Mask.shader"));
    for (std::string_view name : kClipped) {
        std::string path = "Shader/UIMask/" + std::string(name);
        add(path, Orrin::Shader::Create(ClippingTwin(name), path));
    }
}

}  // namespace UIMaskShaders
