/*
 * Holds two shader sources as string literals, one that draws shadow casters as a flat mask and
 * one that projects such a mask onto the surfaces receiving it.
 */
#include "presentation/imageeffects/ShadowShaders.h"

namespace Dorva::ShadowShaders {

// Culling is off, so faces turned away from the shadow camera fill the mask too.
std::string RenderShadow() {
    return R"(shader Hidden/Tavrin/RenderShadow
tag RS Caster
pass
cull off
vertex
void main() {
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
out vec4 color;
void main() {
    color = vec4(1.0);
}
end
)";
}

// Points projected outside 0 to 1 on any axis are discarded, so edge texels don't smear beyond the
// projection. The depth offset pulls the redrawn surface slightly forward, so it doesn't flicker
// against itself. With a mask of 1, a falloff of 0.5 and a colour alpha of 0.6, the blend alpha is
// 0.3, and black leaves 70% of the surface colour.
std::string ProjectorShadow() {
    return R"(shader Hidden/Tavrin/ProjectorShadow
queue Transparent
property _ShadowTex texture black
property _FalloffTex texture white
property _Color color 0 0 0 1
pass
blend SrcAlpha OneMinusSrcAlpha
zwrite off
ztest LEqual
offset -1 -1
vertex
uniform mat4 _OrrinProjector;
out vec4 projected;
void main() {
    projected = _OrrinProjector * orrin_ObjectToWorld * vec4(orrin_Vertex, 1.0);
    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);
}
fragment
in vec4 projected;
uniform sampler2D _ShadowTex;
uniform sampler2D _FalloffTex;
uniform vec4 _Color;
out vec4 color;
void main() {
    vec3 p = projected.xyz / projected.w;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) {
        discard;
    }
    float shade = texture(_ShadowTex, p.xy).r * texture(_FalloffTex, vec2(p.z, 0.5)).a;
    color = vec4(_Color.rgb, shade * _Color.a);
}
end
)";
}

}  // namespace Dorva::ShadowShaders
