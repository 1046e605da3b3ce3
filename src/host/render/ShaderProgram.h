#pragma once
// A linked variant of one shader pass, with what the draw path needs to feed it. Internal to
// the renderer.
#include "host/render/GpuContext.h"
#include "host/render/RenderState.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Orrin {

/// Values the renderer provides to every shader that declares them.
enum class Builtin {
    ObjectToWorld,   // mat4 orrin_ObjectToWorld
    WorldToObject,   // mat4 orrin_WorldToObject
    MatrixV,         // mat4 orrin_MatrixV
    MatrixP,         // mat4 orrin_MatrixP
    MatrixVP,        // mat4 orrin_MatrixVP
    MatrixMVP,       // mat4 orrin_MatrixMVP
    Time,            // vec4 orrin_Time: (t / 20, t, 2t, 3t) in seconds
    CameraPosition,  // vec4 orrin_CameraPosition: world position, w 1
    DepthParams,     // vec4 orrin_DepthParams: (near, far, 1 / near, 1 / far)
    ScreenSize,      // vec4 orrin_ScreenSize: (width, height, 1 / width, 1 / height) of the target
    Count,
};

enum class DefaultTexture { White, Black, Gray, Bump };

struct UniformBinding {
    int location = -1;
    unsigned type = 0;  // GL type
    int id = 0;         // property number
    int textureOf = 0;  // for a texel-size value, the property number of its texture
    int unit = -1;      // texture unit of a sampler
    glm::vec4 fallback{0.0f};
    DefaultTexture defaultTexture = DefaultTexture::White;
};

struct ShaderProgram {
    GpuName program;
    bool failed = false;
    RenderState state;
    std::vector<UniformBinding> uniforms;
    int builtins[static_cast<int>(Builtin::Count)];
    /// The frame values last written to this program (see the device's frame stamp).
    std::uint64_t frameStamp = 0;
};

}  // namespace Orrin
