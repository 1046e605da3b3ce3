/*
 * Builds the source text of the full-screen shaders. Each function hands ShaderText::FullScreen a
 * shader name, a block of properties with their defaults, and one fragment body per pass. The
 * bodies use _MainTex, uv, color and luma without declaring them, so those names must come from
 * the text FullScreen puts around them. Uniforms without a property line, such as
 * _ScreenResolution, have no default here and must be set by the effect that draws. The rain and
 * flash pieces are shared by prepending them to a body.
 */
#include "presentation/imageeffects/ScreenShaders.h"

#include "presentation/imageeffects/ShaderText.h"

namespace Dorva::ScreenShaders {

namespace {

// Falling streaks of a rain texture over the image: the texture's red channel is the streak,
// green and blue bend the image behind it. Leaves `rain` (0 to 1) and `bent` (the image).
constexpr std::string_view kRain = R"(uniform sampler2D _RainDropTex;
uniform float _TimeX;
uniform float _Intensity;
uniform float _DirectionX;
uniform float _Size;
uniform float _Speed;
uniform float _Distortion;
uniform vec4 _ScreenResolution;
float rain;
vec3 bent;
void rainOver() {
    float aspect = _ScreenResolution.y > 0.0 ? _ScreenResolution.x / _ScreenResolution.y : 1.0;
    vec2 p = vec2(uv.x * aspect, uv.y) * _Size;
    p.x += p.y * _DirectionX;
    vec4 a = texture(_RainDropTex, p + vec2(0.0, _TimeX * _Speed * 4.0));
    vec4 b = texture(_RainDropTex, p * 1.7 + vec2(0.37, _TimeX * _Speed * 6.0));
    rain = clamp(max(a.r, b.r * 0.7), 0.0, 1.0);
    vec2 offset = ((a.gb - 0.5) + (b.gb - 0.5)) * _Distortion * rain;
    bent = texture(_MainTex, uv + offset).rgb;
}
)";

// A flash of lightning from time to time: its brightness over "_TimeX".
constexpr std::string_view kFlash = R"(uniform float _Value2;
uniform float _Value7;
float flash(float t) {
    float beat = fract(t * 0.21) * 8.0;
    float strike = max(0.0, 1.0 - abs(beat - 1.0) * 3.0) + max(0.0, 1.0 - abs(beat - 1.6) * 5.0);
    return clamp(strike, 0.0, 1.5) * _Value2 * _Value7;
}
)";

}  // namespace

// Shifts each pixel along the line from the middle by a travelling sine. At the default size of 12
// there are 6 ripples between the middle and the nearest point of an edge. There, at r 0.5, the
// shift is at most 0.25 * 0.04 * 0.5 = 0.005 of the image. The direction is zero at r 0, where p /
// r would divide by zero. _Value2 blends from the plain image at 0 to the full effect at 1.
std::string Anomaly() {
    return ShaderText::FullScreen("Hidden/MP_Anomaly",
                                  "property _TimeX float 1\nproperty _Value2 float 1\n"
                                  "property Anomaly_Distortion float 0.25\n"
                                  "property Anomaly_Distortion_Size float 12\n"
                                  "property Anomaly_Intensity float 2\n",
                                  {R"(uniform float _TimeX;
uniform float _Value2;
uniform float Anomaly_Distortion;
uniform float Anomaly_Distortion_Size;
uniform float Anomaly_Intensity;
uniform vec4 _ScreenResolution;
void main() {
    vec2 p = uv - 0.5;
    float r = length(p);
    // Ripples rolling out from the middle, stronger towards the edges.
    float wave = sin(r * Anomaly_Distortion_Size * 6.2831 - _TimeX * 4.0);
    vec2 dir = r > 0.0 ? p / r : vec2(0.0);
    vec2 at = uv + dir * wave * Anomaly_Distortion * 0.04 * r;
    vec3 bent = texture(_MainTex, at).rgb;
    float shimmer = (0.5 + 0.5 * wave) * r * Anomaly_Intensity * 0.5;
    vec3 tinted = bent + vec3(0.45, 0.1, 0.6) * shimmer;
    vec3 base = texture(_MainTex, uv).rgb;
    color = vec4(mix(base, tinted, clamp(_Value2, 0.0, 1.0)), 1.0);
})"});
}

// Sums three layers of flakes. Tiling grows with the layer, 2.5, 3.5 and 4.5 at size 1, and so
// does the scroll speed, while the weight falls from 1 to 1/2 and 1/3. The sum can reach about
// 1.83 and is clamped to 1. Movement follows the host's shader time, so the effect needs no time
// counter of its own.
std::string Blizzard() {
    return ShaderText::FullScreen("Hidden/MP_Blizzard",
                                  "property _FlakeTex texture black\nproperty _Speed float 1.5\n"
                                  "property _DirectionX float 0.12\nproperty _Size float 1\n",
                                  {R"(uniform sampler2D _FlakeTex;
uniform float _Speed;
uniform float _DirectionX;
uniform float _Size;
void main() {
    float t = orrin_Time.y;
    vec3 base = texture(_MainTex, uv).rgb;
    float snow = 0.0;
    for (int i = 0; i < 3; ++i) {
        float layer = float(i) + 1.0;
        vec2 p = uv * (1.5 + layer) / max(_Size, 0.01);
        p += vec2(_DirectionX * t * _Speed * layer, t * _Speed * 0.3 * layer);
        snow += texture(_FlakeTex, p + vec2(0.31 * layer, 0.17 * layer)).a / layer;
    }
    // The storm also whitens the air.
    vec3 air = mix(base, vec3(0.85, 0.9, 1.0), 0.2);
    color = vec4(mix(air, vec3(1.0), clamp(snow, 0.0, 1.0)), 1.0);
})"});
}

// Distance is measured in units of the image height, so the hole is round on a wide screen. With
// the defaults the stain begins at 0.637 and is full at 0.937: on a 16:9 image the middle of a
// side edge lies at about 1.07 and is covered, while the middle of the top edge lies at 0.6 and
// stays clear. The rim is kept above zero because smoothstep is undefined for equal edges. The
// pulse moves between 0.7 and 1.
std::string Blood() {
    return ShaderText::FullScreen(
        "Hidden/MP_Blood",
        "property _BloodTex texture black\n"
        "property _BloodGrad texture white\nproperty _TimeX float 1\n"
        "property _HoleSize float 0.637\nproperty _HoleSmooth float 0.3\n",
        {R"(uniform sampler2D _BloodTex;
uniform sampler2D _BloodGrad;
uniform float _TimeX;
uniform float _HoleSize;
uniform float _HoleSmooth;
uniform vec4 _ScreenResolution;
void main() {
    vec3 base = texture(_MainTex, uv).rgb;
    float aspect = _ScreenResolution.y > 0.0 ? _ScreenResolution.x / _ScreenResolution.y : 1.0;
    vec2 p = (uv - 0.5) * vec2(aspect, 1.0);
    float d = length(p) * 1.2;
    // The middle stays clear: a hole of that size with a soft rim.
    float outside = smoothstep(_HoleSize, _HoleSize + max(_HoleSmooth, 0.001), d);
    float stain = texture(_BloodTex, uv).a;
    float pulse = 0.85 + 0.15 * sin(_TimeX * 3.0);
    float amount = clamp(outside * (0.5 + stain) * pulse, 0.0, 1.0);
    vec3 blood = texture(_BloodGrad, vec2(clamp(stain, 0.0, 1.0), 0.5)).rgb;
    color = vec4(mix(base, blood * (0.6 + 0.4 * base), amount), 1.0);
})"});
}

// Takes 7 by 7 weighted samples and divides by the sum of the weights, so the brightness does not
// change. The outermost samples lie _BlurRadius pixels away along each axis; at the default of 3
// neighbouring samples are one pixel apart, and at 0 all fall on the same spot and the image is
// unchanged. When no resolution has been set, the size comes from the texel size of the image.
std::string GaussianBlur() {
    return ShaderText::FullScreen("Hidden/MP_GaussianBlur", "property _BlurRadius float 3\n",
                                  {R"(uniform float _BlurRadius;
uniform vec4 _ScreenResolution;
void main() {
    vec2 res = _ScreenResolution.x > 0.0 ? _ScreenResolution.xy : 1.0 / _MainTex_TexelSize.xy;
    vec2 step = vec2(_BlurRadius) / res;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            float w = exp(-float(i * i + j * j) / 4.5);
            sum += texture(_MainTex, uv + vec2(i, j) * step / 3.0) * w;
            total += w;
        }
    }
    color = sum / total;
})"});
}

// A red or green value of 0.5 means no shift. At the default _Value5 of 92.9 the extremes move the
// image by 0.5 * 92.9 * 0.0004, about 0.019 of its size. On a full crack the image is dimmed to
// 0.64 of its brightness, and a white shine of 0.002 * 300 = 0.6 is added.
std::string BrokenGlass() {
    return ShaderText::FullScreen("Hidden/MP_BrokenGlass",
                                  "property _MainTex2 texture black\nproperty _Value float 0.002\n"
                                  "property _Value5 float 92.9\n",
                                  {R"(uniform sampler2D _MainTex2;
uniform float _Value;
uniform float _Value5;
void main() {
    vec4 glass = texture(_MainTex2, uv);
    // Red and green tilt each shard; blue marks the cracks.
    vec2 tilt = (glass.rg - 0.5) * _Value5 * 0.0004;
    vec3 seen = texture(_MainTex, uv + tilt).rgb;
    float crack = glass.b;
    vec3 shine = vec3(1.0) * crack * clamp(_Value * 300.0, 0.0, 1.0);
    color = vec4(mix(seen, seen * 0.4, crack * 0.6) + shine, 1.0);
})"});
}

// Uses only the brightness of the image; its colours are replaced by a paper tint. Edges come from
// the difference between the neighbours on either side, and a difference of 0.25 already gives a
// full line. Hatching begins below a brightness of about 0.77, and at 0.5 it has a weight of 0.35.
std::string DrawingPencil() {
    return ShaderText::FullScreen("Hidden/MP_DrawingPencil", "property _PencilTex texture white\n",
                                  {R"(uniform sampler2D _PencilTex;
void main() {
    vec2 t = _MainTex_TexelSize.xy;
    float c = luma(texture(_MainTex, uv).rgb);
    float gx = luma(texture(_MainTex, uv + vec2(t.x, 0)).rgb) - luma(texture(_MainTex, uv - vec2(t.x, 0)).rgb);
    float gy = luma(texture(_MainTex, uv + vec2(0, t.y)).rgb) - luma(texture(_MainTex, uv - vec2(0, t.y)).rgb);
    float outline = clamp(length(vec2(gx, gy)) * 4.0, 0.0, 1.0);
    float hatch = texture(_PencilTex, uv * 3.0).r;
    // Dark parts take the strokes of the paper's hatching; edges are drawn lines.
    float shade = mix(1.0, hatch, clamp(1.0 - c * 1.3, 0.0, 1.0));
    float ink = shade * (1.0 - outline);
    color = vec4(vec3(0.96, 0.94, 0.88) * ink, 1.0);
})"});
}

// _LowDensity is a floor under the opacity, so some dust shows even at _DustOpacity 0: with the
// defaults a dense spot gets 0.2 * 2 * 0.5 = 0.2 of the dust colour. At opacity 1 the gaps between
// clouds also get 0.2. The matrix is a pure rotation, since 0.8 and 0.6 squared add up to 1, so it
// turns the noise without stretching it.
std::string Dust() {
    return ShaderText::FullScreen(
        "Hidden/MP_Dust",
        "property _NoiseTex texture gray\nproperty _TimeX float 0\nproperty _DustOpacity float 0\n"
        "property _Color color 0.67 0.52 0.27 1\nproperty _Size float 0.2\n"
        "property _Speed float 0.22\nproperty _VSpeed float 0.025\nproperty _Density float 2\n"
        "property _LowDensity float 0.2\n",
        {R"(uniform sampler2D _NoiseTex;
uniform float _TimeX;
uniform float _DustOpacity;
uniform vec4 _Color;
uniform float _Size;
uniform float _Speed;
uniform float _VSpeed;
uniform float _Density;
uniform float _LowDensity;
void main() {
    vec3 base = texture(_MainTex, uv).rgb;
    float t = orrin_Time.y + _TimeX;
    vec2 p = uv / max(_Size * 5.0, 0.01);
    // Two layers drifting apart, the second turned, so that no grid of the noise shows.
    mat2 turn = mat2(0.8, -0.6, 0.6, 0.8);
    float a = texture(_NoiseTex, p + vec2(t * _Speed, t * _VSpeed)).r;
    float b = texture(_NoiseTex, turn * p * 1.7 + vec2(t * _Speed * 1.6, -t * _VSpeed)).r;
    float cloud = smoothstep(0.25, 0.75, a * 0.6 + b * 0.4);
    float thickness = max(_DustOpacity, _LowDensity);
    float amount = clamp(cloud * thickness * _Density * 0.5 + _DustOpacity * 0.2, 0.0, 1.0);
    color = vec4(mix(base, _Color.rgb, amount * _Color.a), 1.0);
})"});
}

// The edge value is 0 in the middle and 1 in the corners. At the default amount of 0.7 the ice
// rises from 0.3 to 0.65, so the middle of each side, at about 0.71, is fully iced. The centre
// stays clear, because the red channel adds at most 0.3 there.
std::string Frost() {
    return ShaderText::FullScreen("Hidden/MP_Frost",
                                  "property _FrostTex texture black\n"
                                  "property _FrostAmount float 0.7\n",
                                  {R"(uniform sampler2D _FrostTex;
uniform float _FrostAmount;
void main() {
    vec4 frost = texture(_FrostTex, uv);
    float edge = length(uv - 0.5) * 1.41421;
    // Ice grows in from the edges; more of it reaches further in.
    float reach = clamp(_FrostAmount, 0.0, 1.0);
    float ice = smoothstep(1.0 - reach, 1.0 - reach + 0.35, edge + frost.r * 0.3);
    vec3 seen = texture(_MainTex, uv + (frost.gb - 0.5) * 0.03 * ice).rgb;
    vec3 iced = mix(seen, vec3(0.82, 0.9, 1.0), frost.r * 0.8 + 0.1);
    color = vec4(mix(seen, iced, ice), 1.0);
})"});
}

// The bodies are listed as vertical blur, composite, horizontal blur and bright part, which is not
// the order in which the image needs them. By their inputs the bright part comes first, then the
// two blurs, and last the composite, which reads the glow from _MainTex2 and adds it to the image.
std::string Glow() {
    // Shared by both blur passes, which differ only in the direction they pass to along(). At the
    // default _Amount of 4 one step is two texels, so the samples reach 2, 4 and 6 texels to
    // either side.
    static const std::string blurPass = R"(uniform float _Amount;
vec4 along(vec2 d) {
    vec4 sum = texture(_MainTex, uv) * 0.2270270;
    sum += (texture(_MainTex, uv + d) + texture(_MainTex, uv - d)) * 0.1945946;
    sum += (texture(_MainTex, uv + 2.0 * d) + texture(_MainTex, uv - 2.0 * d)) * 0.1216216;
    sum += (texture(_MainTex, uv + 3.0 * d) + texture(_MainTex, uv - 3.0 * d)) * 0.0540540;
    return sum / 0.8675676;
}
)";
    // The bright part subtracts the threshold and stretches the rest: at _Value1 0.5 a channel of
    // 0.75 becomes 0.5 and 1 stays 1. The floor of 0.05 avoids a division by zero as the threshold
    // nears 1.
    return ShaderText::FullScreen(
        "Hidden/MP_Glow",
        "property _MainTex2 texture black\nproperty _TimeX float 1\nproperty _Amount float 4\n"
        "property _Value1 float 0.5\nproperty _Value2 float 0.75\nproperty _Value3 float 0.56\n",
        {blurPass +
             "void main() { color = along(vec2(0.0, _MainTex_TexelSize.y * _Amount * 0.5)); }",
         R"(uniform sampler2D _MainTex2;
uniform float _Value2;
uniform float _Value3;
void main() {
    vec4 base = texture(_MainTex, uv);
    vec3 glow = pow(max(texture(_MainTex2, uv).rgb, vec3(0.0)), vec3(max(_Value3, 0.05) * 1.8));
    color = vec4(base.rgb + glow * _Value2 * 2.0, base.a);
})",
         blurPass +
             "void main() { color = along(vec2(_MainTex_TexelSize.x * _Amount * 0.5, 0.0)); }",
         R"(uniform float _Value1;
void main() {
    vec4 c = texture(_MainTex, uv);
    color = vec4(max(c.rgb - vec3(_Value1), vec3(0.0)) / max(1.0 - _Value1, 0.05), 1.0);
})"});
}

// _Fade 0 keeps the colours and 1 removes them. The brightness factor applies at any fade, and
// alpha passes through.
std::string GrayScale() {
    return ShaderText::FullScreen("Hidden/MP_GrayScale",
                                  "property _Fade float 1\nproperty _Brightness float 1\n",
                                  {R"(uniform float _Fade;
uniform float _Brightness;
void main() {
    vec4 c = texture(_MainTex, uv);
    vec3 gray = vec3(luma(c.rgb));
    color = vec4(mix(c.rgb, gray, clamp(_Fade, 0.0, 1.0)) * _Brightness, c.a);
})"});
}

// The flash text goes first because GLSL needs a function declared before its use. It also
// declares _Value2, so the body must not declare it again, but it takes the time as an argument,
// so _TimeX is declared here. A cycle lasts about 4.76 units of _TimeX, with peaks near 0.6 and
// 0.95.
std::string Lightning() {
    return ShaderText::FullScreen(
        "Hidden/MP_lightning",
        "property Texture2 texture black\nproperty _TimeX float 1\nproperty _Value2 float 0.5\n"
        "property _Value7 float 1\n",
        {std::string(kFlash) + R"(uniform sampler2D Texture2;
uniform float _TimeX;
void main() {
    vec3 base = texture(_MainTex, uv).rgb;
    float f = flash(_TimeX);
    // The sky flashes brightest at the top of the screen.
    float sky = 0.35 + 0.65 * uv.y;
    float drops = texture(Texture2, uv * 2.0).r * 0.15;
    color = vec4(base * (1.0 - 0.25 * _Value2) + vec3(0.8, 0.85, 1.0) * f * sky + drops * f, 1.0);
})"});
}

// rainOver() must run first, since it fills the globals rain and bent that the next lines read.
// Where there is no streak the offset is zero and the image is not bent. At the default intensity
// of 0.36 the picture is darkened by about 11 percent.
std::string Rain() {
    return ShaderText::FullScreen(
        "Hidden/MP_Rain",
        "property _RainDropTex texture black\nproperty _TimeX float 1\n"
        "property _Intensity float 0.36\nproperty _DirectionX float 0.12\n"
        "property _Size float 1.5\nproperty _Speed float 0.275\nproperty _Distortion float 0.03\n",
        {std::string(kRain) + R"(void main() {
    rainOver();
    vec3 wet = bent * (1.0 - 0.3 * _Intensity);
    color = vec4(wet + vec3(0.75, 0.8, 0.9) * rain * _Intensity, 1.0);
})"});
}

// Joins both shared pieces. The rain text already declares _TimeX and the flash text its own two
// values, so the body declares no uniforms; repeating one in a shared piece would have to suit
// Rain and Lightning too.
std::string Storm() {
    return ShaderText::FullScreen(
        "Hidden/MP_Storm",
        "property _RainDropTex texture black\nproperty _TimeX float 1\n"
        "property _Intensity float 0.36\nproperty _DirectionX float 0.12\n"
        "property _Size float 1.5\nproperty _Speed float 0.275\nproperty _Distortion float 0.03\n"
        "property _Value2 float 0.5\nproperty _Value7 float 1\n",
        {std::string(kRain) + std::string(kFlash) + R"(void main() {
    rainOver();
    vec3 wet = bent * (1.0 - 0.45 * _Intensity);
    float f = flash(_TimeX) * (0.35 + 0.65 * uv.y);
    color = vec4(wet + vec3(0.75, 0.8, 0.9) * rain * _Intensity + vec3(0.85, 0.9, 1.0) * f, 1.0);
})"});
}

// The depth formula returns the near distance for a depth of 0 and the far distance for 1.
// Dividing by the two diagonal entries of the projection undoes a perspective view centred on its
// axis. _InverseView has no default and must belong to the camera that drew the depth, or the
// heights come out wrong. With a _FogHeight of 85, fog is absent at 85 and above, complete in
// height at 0, and about 0.22 at 42.5 after the power of 2.2.
std::string VerticalFog() {
    return ShaderText::FullScreen(
        "Hidden/MP_VerticalFog",
        "property _VQDepthTexture texture white\nproperty _FogColor color 1 1 1 1\n"
        "property _FogHeight float 85\nproperty _FogDensity float 2\nproperty _FogPower float "
        "2.2\n",
        {R"(uniform sampler2D _VQDepthTexture;
uniform mat4 _InverseView;
uniform vec4 _FogColor;
uniform float _FogHeight;
uniform float _FogDensity;
uniform float _FogPower;
void main() {
    vec3 base = texture(_MainTex, uv).rgb;
    float depth = texture(_VQDepthTexture, uv).r;
    // From the depth buffer back to a point in the camera's space, then into the world.
    float n = orrin_DepthParams.x, f = orrin_DepthParams.y;
    float z = depth * 2.0 - 1.0;
    float linear = 2.0 * n * f / max(f + n - z * (f - n), 1e-5);
    vec2 ndc = uv * 2.0 - 1.0;
    vec3 view = vec3(ndc.x / orrin_MatrixP[0][0], ndc.y / orrin_MatrixP[1][1], -1.0) * linear;
    vec3 world = (_InverseView * vec4(view, 1.0)).xyz;
    float below = clamp((_FogHeight - world.y) / max(abs(_FogHeight), 0.001), 0.0, 1.0);
    float distance01 = clamp(linear / f, 0.0, 1.0);
    float amount = clamp(pow(below, max(_FogPower, 0.01)) * _FogDensity * (0.25 + distance01), 0.0, 1.0);
    color = vec4(mix(base, _FogColor.rgb, amount * _FogColor.a), 1.0);
})"});
}

// The scaling makes dot(p, p) equal 1 in the corners and 0 in the middle. With the default
// intensity a corner keeps 1 / (1 + 2.33 * 2), about 0.18 of its light, while the middle keeps all
// of it.
std::string Vignetting() {
    return ShaderText::FullScreen("Hidden/MP_Vignetting", "property _Intensity float 2.3333333\n",
                                  {R"(uniform float _Intensity;
void main() {
    vec4 c = texture(_MainTex, uv);
    vec2 p = (uv - 0.5) * 1.41421;
    // Infinite at `Intensity` 1: kept finite, so the middle stays lit and the rest goes dark.
    float shade = 1.0 / (1.0 + clamp(_Intensity, 0.0, 1e6) * dot(p, p) * 2.0);
    color = vec4(c.rgb * shade, c.a);
})"});
}

}  // namespace Dorva::ScreenShaders
