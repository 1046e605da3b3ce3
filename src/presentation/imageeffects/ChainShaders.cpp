/*
 * Builds the source text of the camera chain's shaders; nothing is compiled or drawn here. Each
 * public function passes `ShaderText::FullScreen` a shader name, a block of property defaults and
 * a list of fragment bodies. A body's place in that list is its pass number, so reordering a list
 * breaks the callers that draw by number. Text shared by several passes, the seven-tap blur and
 * the depth helpers, is put in front of each body that calls it. The fragments read `_MainTex`,
 * `uv` and `_MainTex_TexelSize` and write `color` without declaring them.
 */
#include "presentation/imageeffects/ChainShaders.h"

#include "presentation/imageeffects/ShaderText.h"

namespace Dorva::ChainShaders {

namespace {

// A gaussian of seven taps along `dir` (in texture units per tap).
constexpr std::string_view kBlurSeven = R"(
vec4 blur7(vec2 dir) {
    vec4 sum = texture(_MainTex, uv) * 0.2270270;
    sum += (texture(_MainTex, uv + dir) + texture(_MainTex, uv - dir)) * 0.1945946;
    sum += (texture(_MainTex, uv + 2.0 * dir) + texture(_MainTex, uv - 2.0 * dir)) * 0.1216216;
    sum += (texture(_MainTex, uv + 3.0 * dir) + texture(_MainTex, uv - 3.0 * dir)) * 0.0540540;
    return sum / 0.8675676;
}
)";

// The blur function comes first because GLSL needs a function declared before `main` calls it. The
// body supplies just its uniforms and `main`.
std::string WithBlur(std::string_view body) {
    return std::string(kBlurSeven) + std::string(body);
}

}  // namespace

// All passes share `_Parameter`: x spaces the blur taps in texels, z is the level taken off in the
// bright pass, w scales the glow in the combine. The floor of 0.5 on x keeps the taps from
// collapsing onto one point when the blur size is 0. The static strings are joined once, on the
// first call.
std::string Bloom() {
    // Pass 2, the vertical half. With x at 1 the outermost taps lie three texels above and below
    // the pixel.
    static const std::string blurY = WithBlur(
        "uniform vec4 _Parameter;\nvoid main() { color = blur7(vec2(0.0, "
        "_MainTex_TexelSize.y * max(_Parameter.x, 0.5))); }");
    // Pass 3, the horizontal half. Run on the result of pass 2, it turns the vertical smear into a
    // two-dimensional blur with 7 + 7 fetches in place of 49.
    static const std::string blurX = WithBlur(
        "uniform vec4 _Parameter;\nvoid main() { color = blur7(vec2(_MainTex_TexelSize.x "
        "* max(_Parameter.x, 0.5), 0.0)); }");
    // Passes 4 and 5 double the tap spacing: with x at 1 they reach six texels instead of three
    // for the same number of fetches.
    static const std::string sparseY = WithBlur(
        "uniform vec4 _Parameter;\nvoid main() { color = blur7(vec2(0.0, "
        "_MainTex_TexelSize.y * 2.0 * max(_Parameter.x, 0.5))); }");
    static const std::string sparseX = WithBlur(
        "uniform vec4 _Parameter;\nvoid main() { color = blur7(vec2(_MainTex_TexelSize.x "
        "* 2.0 * max(_Parameter.x, 0.5), 0.0)); }");
    // The bright pass subtracts z from each channel after averaging: with z at 0.25 an average of
    // 0.75 leaves 0.5, and 0.2 leaves 0. The combine only adds, so with w at 0.75 and `_MoreBloom`
    // at 1 a blurred 0.4 brightens the pixel by 0.3. An unset `_Bloom` is black and adds nothing,
    // and the alpha of the base image is kept.
    return ShaderText::FullScreen(
        "Hidden/FastBloom",
        "property _Bloom texture black\nproperty _Parameter vector 0.5 0 0.25 0.75\n"
        "property _MoreBloom float 1\n",
        {R"(uniform sampler2D _Bloom;
uniform vec4 _Parameter;
uniform float _MoreBloom;
void main() {
    vec4 base = texture(_MainTex, uv);
    vec3 glow = texture(_Bloom, uv).rgb * _Parameter.w * _MoreBloom;
    color = vec4(base.rgb + glow, base.a);
})",
         R"(uniform vec4 _Parameter;
void main() {
    // Each target pixel stands for an 8 x 8 block of the source, centred on a texel corner.
    // Bilinear taps one and three texels out each side land on corners and average 2 x 2
    // texels, so sixteen of them weigh every pixel of the block once: a small highlight
    // neither drops out nor flickers as it moves.
    vec2 t = _MainTex_TexelSize.xy;
    vec4 c = vec4(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            c += texture(_MainTex, uv + vec2(float(2 * x - 3), float(2 * y - 3)) * t);
        }
    }
    c *= 0.0625;
    color = vec4(max(c.rgb - vec3(_Parameter.z), vec3(0.0)), 1.0);
})",
         blurY, blurX, sparseY, sparseX});
}

// Pass 1 reads brightness from alpha, so it has to run on the output of pass 0. GAMMA_BLENDING
// must be set alike for both: the first takes the square root (0.25 becomes 0.5) and the second
// squares it back.
std::string Fxaa() {
    // The relative limit overtakes the fixed one once the brightest neighbour passes about 0.495:
    // at 0.8 it is 0.8 * 0.063 = 0.0504, at 0.4 the fixed 0.0312 holds. A positive
    // `_ContrastThreshold` also makes a flat neighbourhood return before `range` is used as a
    // divisor. LOW_QUALITY saves the four corner fetches. The edge part of the shift grows with
    // contrast, 0.2 pixel at a range of 0.1, and stops at half a pixel from 0.25 upwards.
    return ShaderText::FullScreen(
        "Hidden/VQFXAA",
        "property _ContrastThreshold float 0.0312\nproperty _RelativeThreshold float 0.063\n"
        "property _SubpixelBlending float 1\nkeywords _ LOW_QUALITY\nkeywords _ GAMMA_BLENDING\n",
        {R"(void main() {
    vec4 c = texture(_MainTex, uv);
#ifdef GAMMA_BLENDING
    c.rgb = sqrt(c.rgb);
#endif
    color = vec4(c.rgb, luma(c.rgb));
})",
         R"(uniform float _ContrastThreshold;
uniform float _RelativeThreshold;
uniform float _SubpixelBlending;
float L(vec2 o) { return texture(_MainTex, uv + o * _MainTex_TexelSize.xy).a; }
vec3 finish(vec3 c) {
#ifdef GAMMA_BLENDING
    return c * c;
#else
    return c;
#endif
}
void main() {
    vec4 center = texture(_MainTex, uv);
    float m = center.a;
    float n = L(vec2(0, 1)), s = L(vec2(0, -1)), e = L(vec2(1, 0)), w = L(vec2(-1, 0));
    float hi = max(max(max(n, s), max(e, w)), m);
    float lo = min(min(min(n, s), min(e, w)), m);
    float range = hi - lo;
    if (range < max(_ContrastThreshold, _RelativeThreshold * hi)) {
        color = vec4(finish(center.rgb), 1.0);
        return;
    }
#ifdef LOW_QUALITY
    float filterValue = (n + s + e + w) * 0.25;
    float ne = n, nw = n, se = s, sw = s;
#else
    float ne = L(vec2(1, 1)), nw = L(vec2(-1, 1)), se = L(vec2(1, -1)), sw = L(vec2(-1, -1));
    float filterValue = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
#endif
    float blend = clamp(abs(filterValue - m) / range, 0.0, 1.0);
    blend = smoothstep(0.0, 1.0, blend);
    blend = blend * blend * _SubpixelBlending;
    float horizontal = abs(n + s - 2.0 * m) * 2.0 + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float vertical = abs(e + w - 2.0 * m) * 2.0 + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool isHorizontal = horizontal >= vertical;
    float pos = isHorizontal ? n : e;
    float neg = isHorizontal ? s : w;
    vec2 step = isHorizontal ? vec2(0.0, _MainTex_TexelSize.y) : vec2(_MainTex_TexelSize.x, 0.0);
    if (abs(pos - m) < abs(neg - m)) {
        step = -step;
    }
    // The edge blend: a half-pixel step towards the stronger side, plus the sub-pixel blend.
    float edgeBlend = 0.5;
    float amount = max(blend, edgeBlend * clamp(range * 4.0, 0.0, 1.0));
    vec3 c = texture(_MainTex, uv + step * amount).rgb;
    color = vec4(finish(c), 1.0);
})"});
}

// A strength of 0.75 arrives as 0.75 / 0.25 = 3 and comes back as 3 / 4. Infinity is tested first
// because infinity divided by infinity is not a number, which the clamp could not mend. The
// default of 1 mixes both images equally.
std::string DepthOfField() {
    return ShaderText::FullScreen("Hidden/MP_DOF",
                                  "property _BlurredTex texture black\nproperty _Blur float 1\n",
                                  {R"(uniform sampler2D _BlurredTex;
uniform float _Blur;
void main() {
    // "_Blur" is b / (1 - b) for the blend strength b: back to b, infinite meaning 1.
    float b = isinf(_Blur) ? 1.0 : clamp(_Blur / (1.0 + _Blur), 0.0, 1.0);
    vec4 sharp = texture(_MainTex, uv);
    vec4 soft = texture(_BlurredTex, uv);
    color = vec4(mix(sharp.rgb, soft.rgb, b), sharp.a);
})"});
}

// One draw blurs along one line; a second draw with a crossed `offsets` completes the blur. The
// step is a share of the image, not a texel count: the default 0.005 reaches 0.015 of the height
// each way, 15 pixels on an image 1000 high.
std::string DirectionalBlur() {
    return ShaderText::FullScreen("Hidden/MP_blur", "property offsets vector 0 0.005 0 0\n",
                                  {R"(uniform vec4 offsets;
void main() {
    vec2 d = offsets.xy;
    vec4 sum = texture(_MainTex, uv) * 0.2270270;
    sum += (texture(_MainTex, uv + d) + texture(_MainTex, uv - d)) * 0.1945946;
    sum += (texture(_MainTex, uv + 2.0 * d) + texture(_MainTex, uv - 2.0 * d)) * 0.1216216;
    sum += (texture(_MainTex, uv + 3.0 * d) + texture(_MainTex, uv - 3.0 * d)) * 0.0540540;
    color = sum / 0.8675676;
})"});
}

// A second difference is 0 on the even ramp 0.4, 0.5, 0.6 and 0.1 on 0.5, 0.5, 0.6. `draw`
// multiplies it by 400, so with sensitivity and exponent at 1 and the threshold at 0.1, a value
// above 0.00025 counts as an edge. The threshold decides yes or no; how strongly the line covers
// the image comes from the alpha of `_EdgeColor`.
std::string EdgeDetection() {
    // The depth buffer changes evenly across any flat surface, so its second differences are
    // zero there and large where one surface ends before another: those are the edges.
    static const std::string common = R"(uniform sampler2D _VQDepthTexture;
uniform vec4 _VQDepthTexture_ST;
uniform vec4 _Sensitivity;
uniform float _SampleDistance;
uniform vec4 _EdgeColor;
uniform float _EdgeThreshold;
uniform float _Exponent;
float D(vec2 o) {
    vec2 at = (uv + o * _MainTex_TexelSize.xy * _SampleDistance) * _VQDepthTexture_ST.xy +
              _VQDepthTexture_ST.zw;
    return texture(_VQDepthTexture, at).r;
}
float bendX(vec2 o, float s) { return D(o + vec2(-s, 0)) + D(o + vec2(s, 0)) - 2.0 * D(o); }
float bendY(vec2 o, float s) { return D(o + vec2(0, -s)) + D(o + vec2(0, s)) - 2.0 * D(o); }
void draw(float edge) {
    edge = pow(clamp(edge * _Sensitivity.x * 400.0, 0.0, 1.0), max(_Exponent, 0.01));
    vec4 base = texture(_MainTex, uv);
    color = edge > _EdgeThreshold ? vec4(mix(base.rgb, _EdgeColor.rgb, _EdgeColor.a), base.a)
                                  : base;
}
)";
    // `slopeA - slopeB` holds the same two second differences with their signs, so
    // `_Sensitivity.y` adds their length at half weight: bends of 0.1 and 0 give 0.1 + 0.05.
    static const std::string triangle = common + R"(void main() {
    float c = D(vec2(0));
    // A change of depth, or of the surface's slope (its normal), across the pixel.
    float depthStep = abs(bendX(vec2(0), 1.0)) + abs(bendY(vec2(0), 1.0));
    vec2 slopeA = vec2(D(vec2(1, 0)) - c, D(vec2(0, 1)) - c);
    vec2 slopeB = vec2(c - D(vec2(-1, 0)), c - D(vec2(0, -1)));
    draw(depthStep + length(slopeA - slopeB) * _Sensitivity.y * 0.5);
})";
    // Three neighbouring rows and columns are weighed 1, 2, 1, which steadies the result against
    // single texels. The 0.25 undoes the weight sum of 4: three bends of 0.1 give 0.1 again.
    static const std::string sobel3 = common + R"(void main() {
    float gx = bendX(vec2(0, 1), 1.0) + 2.0 * bendX(vec2(0), 1.0) + bendX(vec2(0, -1), 1.0);
    float gy = bendY(vec2(1, 0), 1.0) + 2.0 * bendY(vec2(0), 1.0) + bendY(vec2(-1, 0), 1.0);
    draw(sqrt(gx * gx + gy * gy) * 0.25);
})";
    // At a step from 0.5 to 0.6 the bend is +0.1 on the 0.5 side and -0.1 on the other; the `max`
    // with 0 drops the negative one.
    static const std::string thin = common + R"(void main() {
    // Only the nearer side of a step is marked: a line one pixel wide.
    draw(max(max(bendX(vec2(0), 1.0), bendY(vec2(0), 1.0)), 0.0));
})";
    // The same weighting with every offset tripled, so a pixel answers to steps up to three sample
    // distances away and the lines come out thicker.
    static const std::string sobel9 = common + R"(void main() {
    float gx = 0.0, gy = 0.0;
    for (int j = -1; j <= 1; ++j) {
        float w = j == 0 ? 2.0 : 1.0;
        gx += w * bendX(vec2(0, j) * 3.0, 3.0);
        gy += w * bendY(vec2(j, 0) * 3.0, 3.0);
    }
    draw(sqrt(gx * gx + gy * gy) * 0.25);
})";
    // The order must match `EdgeDetectMode`, whose value is used as the pass number. An unbound
    // depth texture is plain white, has no bends and so draws no edges at the default threshold.
    return ShaderText::FullScreen(
        "Hidden/EdgeDetect",
        "property _VQDepthTexture texture white\nproperty _Sensitivity vector 1 1 1 1\n"
        "property _SampleDistance float 1\nproperty _EdgeColor color 1 1 1 1\n"
        "property _EdgeThreshold float 0.1\nproperty _Exponent float 1\n",
        {triangle, sobel3, thin, sobel9});
}

}  // namespace Dorva::ChainShaders
