/*
 * Builds the toolkit's shaders, default material and white texture on demand and keeps them in one
 * `UIResourceState` held by the services. `Source` writes the shader text, `FindShader` compiles
 * the whole set at the first request, and the default material is made from the first of them.
 * Later calls return the same shared objects, so a change made to the default material shows
 * wherever it is used.
 */
#include "host/ui/UIResources.h"

#include "base/Services.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

#include <string>
#include <vector>

namespace Orrin {

namespace {

// One source, four shaders: the alpha source and the grey tone are switched by the name.
std::string Source(std::string_view name, bool separateAlpha, bool grey) {
    std::string s = "shader " + std::string(name) + R"(
queue Transparent
tag RenderType Transparent
property _MainTex texture white
property _AlphaTex texture white
property _Color color 1 1 1 1
property _ClipRect vector -100000 -100000 100000 100000
property _UseClipRect float 0
pass
blend SrcAlpha OneMinusSrcAlpha
zwrite off
ztest always
cull off
vertex
out vec2 uv;
out vec4 tint;
out vec2 local;
void main() {
    uv = orrin_UV0;
    tint = orrin_Color;
    local = orrin_Vertex.xy;
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
in vec2 uv;
in vec4 tint;
in vec2 local;
uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _UseClipRect;
out vec4 color;
void main() {
    vec4 c = texture(_MainTex, uv);
)";
    if (separateAlpha) {
        // Replaces the alpha before the tint is applied, so vertex and material alpha still fade
        // the picture.
        s += "    c.a = texture(_AlphaTex, uv).r;\n";
    }
    s += "    c *= tint * _Color;\n";
    // Grey comes after the tint, so coloured vertices turn grey too. The weights add up to 1,
    // which keeps white white.
    if (grey) {
        s += "    c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));\n";
    }
    // The `step` products give 1 inside the rectangle, edges included, and 0 outside. The discard
    // limit of 0.002 is below 1/255, about 0.0039, so the faintest 8-bit alpha is still drawn.
    s += R"(    if (_UseClipRect > 0.5) {
        vec2 inside = step(_ClipRect.xy, local) * step(local, _ClipRect.zw);
        c.a *= inside.x * inside.y;
    }
    if (c.a < 0.002) {
        discard;
    }
    color = c;
}
end
)";
    return s;
}

struct UIResourceState {
    std::vector<Shared<Shader>> shaders;
    Shared<Material> material;
    Shared<Texture2D> white;
};

// The order matters: `FindShader` derives the variant from the index and uses the same index into
// `shaders`.
constexpr std::string_view kNames[] = {"UI/Default", "UI/DefaultETC1", "UI/DefaultGrey",
                                       "UI/DefaultETC1Grey"};

}  // namespace

Shared<Shader> UIResources::FindShader(std::string_view name) {
    auto& state = Services::Get<UIResourceState>();
    if (state.shaders.empty()) {
        for (int i = 0; i < 4; ++i) {
            // Odd indices take the separate alpha and indices from 2 on are grey: 1 is alpha only,
            // 2 is grey only, 3 is both.
            state.shaders.push_back(Shader::Create(Source(kNames[i], i % 2 == 1, i >= 2),
                                                   std::string(kNames[i]) + ".shader"));
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (kNames[i] == name) {
            return state.shaders[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}

Shared<Shader> UIResources::defaultShader() {
    return FindShader("UI/Default");
}

const Shared<Material>& UIResources::defaultMaterial() {
    auto& state = Services::Get<UIResourceState>();
    if (!state.material) {
        state.material = Material::Create(defaultShader());
        state.material->setName("Default UI Material");
    }
    return state.material;
}

const Shared<Texture2D>& UIResources::whiteTexture() {
    auto& state = Services::Get<UIResourceState>();
    if (!state.white) {
        state.white = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
        // Four pixels for the 2 by 2 texture.
        Color white[4] = {Color::White(), Color::White(), Color::White(), Color::White()};
        state.white->SetPixels(white);
        state.white->Apply(false);
        state.white->setName("UI White");
    }
    return state.white;
}

}  // namespace Orrin
