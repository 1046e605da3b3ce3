/*
 * Builds the shader that cuts a soft-edged round hole out of a UI image and registers it as a
 * built-in resource, together with a factory for materials that use it. The hole's centre and
 * radius are material properties, so moving or shrinking it needs no new shader.
 */
#include "ui/widgets/guide/GuideResources.h"

#include "base/Services.h"
#include "host/assets/Resources.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"

namespace Dorva::GuideResources {

namespace {

// Alpha fades in over three units around the radius: at a radius of 100 a point 98.5 away is cut
// fully, one at 100 keeps half its alpha and one at 101.5 keeps all of it. The default radius of
// 100000 reaches past a canvas of ordinary size, so nothing shows until it shrinks.
constexpr const char* kSource = R"(shader UI/GuideMask
queue Transparent
tag RenderType Transparent
property _MainTex texture white
property _Color color 1 1 1 1
property _Center vector 0 0 0 0
property _Silder float 100000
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
uniform vec4 _Color;
uniform vec4 _Center;
uniform float _Silder;
uniform vec4 _ClipRect;
uniform float _UseClipRect;
out vec4 color;
void main() {
    vec4 c = texture(_MainTex, uv) * tint * _Color;
    // Canvas vertices are in the canvas's units, as the centre and the radius are.
    float away = distance(local, _Center.xy);
    c.a *= smoothstep(_Silder - 1.5, _Silder + 1.5, away);
    if (_UseClipRect > 0.5) {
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

struct Installed {
    bool done = false;
    // Kept alive so that `Shader::Find` knows it by name.
    Orrin::Shared<Orrin::Shader> shader;
};

}  // namespace

void Install() {
    auto& state = Orrin::Services::Get<Installed>();
    if (state.done) {
        return;
    }
    state.done = true;
    state.shader = Orrin::Shader::Create(kSource, "GuideMask.shader");
    Orrin::Shared<Orrin::Shader> shader = state.shader;
    Orrin::Resources::AddBuiltin("Shader/GuideMask", Orrin::Shader::StaticType(),
                                 [shader] { return Orrin::Shared<Orrin::Object>(shader); });
    // Each run of this factory makes a new material over the one shared shader, which the captured
    // reference keeps alive.
    Orrin::Resources::AddBuiltin("Materials/GuideMask", Orrin::Material::StaticType(), [shader] {
        Orrin::Shared<Orrin::Material> material = Orrin::Material::Create(shader);
        material->setName("GuideMask");
        return Orrin::Shared<Orrin::Object>(material);
    });
}

}  // namespace Dorva::GuideResources
