#pragma once
// The renderer's records as scripts hold them: bone weights and buffer choices by value,
// property blocks through a shared holder. Every binding unit that takes or gives one of these
// includes this header, as do units that pass GL vectors.
#include "base/Handle.h"
#include "base/math/Matrix4x4.h"
#include "base/math/Vector4.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Mesh.h"
#include "host/render/RenderTexture.h"
#include "lua/Class.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Dorva {

/// One buffer of a render texture as a script keeps it: the texture by checked handle, so that
/// a buffer of a destroyed texture is refused instead of drawn into.
struct ScriptRenderBuffer {
    Orrin::Ref<Orrin::RenderTexture> texture;
    bool depth = false;

    /// Throws `MissingObject` when the texture is gone.
    Orrin::RenderBuffer Get() const { return {&*texture, depth}; }
};

/// A pixel coordinate from a script's number: rounded, NaN as 0, and kept far inside the range
/// of `int`, so that the checks of the call receiving it see the value as out of range.
inline int ToPixel(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr float kLimit = 1 << 30;
    return static_cast<int>(std::lround(std::clamp(v, -kLimit, kLimit)));
}

inline glm::vec4 ToGlm(Orrin::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline Orrin::Vector4 FromGlm(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}
// Both keep their elements column by column.
inline glm::mat4 ToGlm(const Orrin::Matrix4x4& m) {
    return glm::make_mat4(m.m.data());
}
inline Orrin::Matrix4x4 FromGlm(const glm::mat4& g) {
    Orrin::Matrix4x4 m;
    std::copy_n(glm::value_ptr(g), 16, m.m.begin());
    return m;
}

}  // namespace Dorva

namespace Lua {

template <>
struct IsValueType<Orrin::BoneWeight> : std::true_type {};
template <>
struct Convert<Orrin::BoneWeight> : ValueForm<Orrin::BoneWeight> {};
template <>
struct IsValueType<Dorva::ScriptRenderBuffer> : std::true_type {};
template <>
struct Convert<Dorva::ScriptRenderBuffer> : ValueForm<Dorva::ScriptRenderBuffer> {};
template <>
struct IsSharedType<Orrin::MaterialPropertyBlock> : std::true_type {};

}  // namespace Lua
