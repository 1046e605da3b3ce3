#pragma once
// The GL names of the render state's blend factors, blend operations, comparisons and stencil
// operations. For the renderer's own use; values are GL enumerants.
#include "host/render/RenderState.h"

namespace Orrin::GLNames {

unsigned FactorOf(BlendFactor f);
unsigned OpOf(BlendOp op);
unsigned CompareOf(CompareFunction f);
unsigned StencilOpOf(StencilOp op);

}  // namespace Orrin::GLNames
