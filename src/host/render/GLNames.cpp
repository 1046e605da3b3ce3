/*
 * Translates the renderer's own blend, comparison and stencil enumerations into the OpenGL ES
 * constants that stand for them. Each function is a pure switch without shared state, so they can
 * be called in any order and need no GL context. A value outside the enumerators falls through to
 * a neutral result instead of failing.
 */
#include "host/render/GLNames.h"

#include <GLES3/gl3.h>

namespace Orrin::GLNames {

unsigned FactorOf(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
    }
    // One is the neutral factor: it leaves the colour it multiplies unchanged.
    return GL_ONE;
}

// For Min and Max, GL compares the unscaled colours and ignores the blend factors.
unsigned OpOf(BlendOp op) {
    switch (op) {
        case BlendOp::Add:
            return GL_FUNC_ADD;
        case BlendOp::Subtract:
            return GL_FUNC_SUBTRACT;
        case BlendOp::ReverseSubtract:
            return GL_FUNC_REVERSE_SUBTRACT;
        case BlendOp::Min:
            return GL_MIN;
        case BlendOp::Max:
            return GL_MAX;
    }
    return GL_FUNC_ADD;
}

unsigned CompareOf(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never:
            return GL_NEVER;
        case CompareFunction::Less:
            return GL_LESS;
        case CompareFunction::Equal:
            return GL_EQUAL;
        case CompareFunction::LessEqual:
            return GL_LEQUAL;
        case CompareFunction::Greater:
            return GL_GREATER;
        case CompareFunction::NotEqual:
            return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual:
            return GL_GEQUAL;
        case CompareFunction::Always:
            return GL_ALWAYS;
    }
    // The fallback lets everything pass, as if there were no test.
    return GL_ALWAYS;
}

// The saturating forms stop at the ends of the range, while the wrapping ones go round: in an
// 8-bit stencil buffer, incrementing 255 gives 255 with GL_INCR and 0 with GL_INCR_WRAP.
unsigned StencilOpOf(StencilOp op) {
    switch (op) {
        case StencilOp::Keep:
            return GL_KEEP;
        case StencilOp::Zero:
            return GL_ZERO;
        case StencilOp::Replace:
            return GL_REPLACE;
        case StencilOp::IncrementSaturate:
            return GL_INCR;
        case StencilOp::DecrementSaturate:
            return GL_DECR;
        case StencilOp::Invert:
            return GL_INVERT;
        case StencilOp::IncrementWrap:
            return GL_INCR_WRAP;
        case StencilOp::DecrementWrap:
            return GL_DECR_WRAP;
    }
    // The fallback leaves the stored stencil value as it is.
    return GL_KEEP;
}

}  // namespace Orrin::GLNames
