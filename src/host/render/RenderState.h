/*
 * Describes a pass's fixed-function state as plain values that can be copied and compared.
 * RenderState holds the whole set, with StencilState nested in it, and its defaults describe an
 * opaque surface: no blending, depth tested and written, back faces culled.
 */
#pragma once
// How a pass writes its pixels: blending, depth, culling, stencil and colour mask.
#include <cstdint>

namespace Orrin {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

enum class BlendOp { Add, Subtract, ReverseSubtract, Min, Max };

enum class CompareFunction {
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

enum class CullMode { Off, Front, Back };

// The two kinds of step differ at the ends of the range: with 8 bits of stencil, incrementing 255
// stays at 255 when saturating and becomes 0 when wrapping.
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap,
};

/// Bits of a colour mask.
enum ColorWrite : std::uint8_t { WriteR = 1, WriteG = 2, WriteB = 4, WriteA = 8, WriteAll = 15 };

struct StencilState {
    bool enabled = false;
    int reference = 0;
    std::uint8_t readMask = 255;
    std::uint8_t writeMask = 255;
    CompareFunction compare = CompareFunction::Always;
    StencilOp pass = StencilOp::Keep;
    StencilOp fail = StencilOp::Keep;
    StencilOp depthFail = StencilOp::Keep;
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

// The defaulted comparison covers each member, the nested stencil included, so a field added here
// takes part in equality without further code. One and Zero as factors mean that the source
// replaces what was there.
struct RenderState {
    bool blend = false;
    BlendFactor sourceColor = BlendFactor::One;
    BlendFactor destinationColor = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;
    BlendOp blendOp = BlendOp::Add;
    bool depthWrite = true;
    CompareFunction depthTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Back;
    std::uint8_t colorMask = WriteAll;
    StencilState stencil;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

}  // namespace Orrin
