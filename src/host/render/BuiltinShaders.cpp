/*
 * Holds the text of the built-in shaders and hands it out by name. Each text lists queue, tags,
 * properties and pass state, followed by the vertex and fragment code up to the end line. The
 * orrin_ names are used without being declared in these texts, so the code that compiles them has
 * to supply them.
 */
#include "host/render/BuiltinShaders.h"

namespace Orrin {

namespace {

// _MainTex_ST holds tiling in xy and offset in zw: with (2, 2, 0.5, 0), the coordinate (0.25, 0.5)
// becomes (1, 1). The texel is multiplied by both the material colour and the vertex colour.
constexpr std::string_view kUnlit = R"(shader Orrin/Unlit
queue Geometry
tag RenderType Opaque
property _MainTex texture white
property _Color color 1 1 1 1
pass
vertex
out vec2 uv;
out vec4 tint;
uniform vec4 _MainTex_ST;
void main() {
    uv = orrin_UV0 * _MainTex_ST.xy + _MainTex_ST.zw;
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
}
end
)";

// One directional light and an ambient term, from globals that lights publish. Lit figures
// are what a projector shadow's camera draws, so it carries the casters' replacement tag.
constexpr std::string_view kLit = R"(shader Orrin/Lit
queue Geometry
tag RenderType Opaque
tag RS Caster
property _MainTex texture white
property _Color color 1 1 1 1
pass Forward
tag LightMode Forward
vertex
out vec2 uv;
out vec3 normal;
out vec4 tint;
uniform vec4 _MainTex_ST;
void main() {
    uv = orrin_UV0 * _MainTex_ST.xy + _MainTex_ST.zw;
    normal = normalize(mat3(orrin_ObjectToWorld) * orrin_Normal);
    tint = orrin_Color;
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
in vec2 uv;
in vec3 normal;
in vec4 tint;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _OrrinLightDirection;
uniform vec4 _OrrinLightColor;
uniform vec4 _OrrinAmbientLight;
out vec4 color;
void main() {
    vec4 albedo = texture(_MainTex, uv) * _Color * tint;
    float diffuse = max(dot(normalize(normal), -_OrrinLightDirection.xyz), 0.0);
    vec3 light = _OrrinAmbientLight.rgb + _OrrinLightColor.rgb * diffuse;
    color = vec4(albedo.rgb * light, albedo.a);
}
end
)";

// Applies no matrix: vertex xy are already clip coordinates, so a quad from -1 to 1 fills the
// target. Depth test, depth writes and culling are off, so neither earlier depth nor winding can
// hide it.
constexpr std::string_view kBlit = R"(shader Orrin/Blit
queue Overlay
property _MainTex texture white
pass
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
uniform sampler2D _MainTex;
out vec4 color;
void main() {
    color = texture(_MainTex, uv);
}
end
)";

// Sprites: alpha-blended, both faces, tinted by vertex colour.
constexpr std::string_view kSprite = R"(shader Orrin/Sprite
queue Transparent
tag RenderType Transparent
property _MainTex texture white
property _Color color 1 1 1 1
pass
blend SrcAlpha OneMinusSrcAlpha
zwrite off
cull off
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
}
end
)";

// What a pass that does not compile draws with.
constexpr std::string_view kError = R"(shader Orrin/Error
pass
vertex
void main() {
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
out vec4 color;
void main() {
    color = vec4(1.0, 0.0, 1.0, 1.0);
}
end
)";

}  // namespace

// Names must match exactly, including case. The views point at string constants, so they stay
// valid for the whole run and need no copy.
std::string_view BuiltinShaderSource(std::string_view name) {
    if (name == "Orrin/Unlit") {
        return kUnlit;
    }
    if (name == "Orrin/Lit") {
        // The light direction is the way the light travels, hence the minus sign in the shader. A
        // face turned squarely to the light gets ambient plus the full light colour; one turned
        // away gets ambient alone. Alpha is not lit.
        return kLit;
    }
    if (name == "Orrin/Sprite") {
        // Writes no depth, so overlapping sprites depend on the order in which they are drawn.
        return kSprite;
    }
    if (name == "Orrin/Blit") {
        return kBlit;
    }
    if (name == "Orrin/Error") {
        // Uses no texture, property or vertex colour, just the position, and paints everything
        // magenta.
        return kError;
    }
    return {};
}

}  // namespace Orrin
