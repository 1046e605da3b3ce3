#pragma once
// A transform's world matrix in the form the draw path computes with.
#include "base/math/Matrix4x4.h"
#include "host/object/Transform.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace Orrin {

/// Both store column by column, so the floats copy as they are.
inline glm::mat4 WorldMatrix(const Transform& transform) {
    return glm::make_mat4(transform.localToWorldMatrix().m.data());
}

}  // namespace Orrin
