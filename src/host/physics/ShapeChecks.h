#pragma once
// Checks shared by the collider setters.
#include "base/Error.h"
#include "base/math/Vector3.h"

#include <cmath>
#include <string_view>

namespace Orrin {

inline void RequireFinite(std::string_view parameter, float value) {
    if (!std::isfinite(value)) {
        ThrowArgumentRange(parameter, "must be a finite number");
    }
}

inline void RequireFinite(std::string_view parameter, Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        ThrowArgumentRange(parameter, "must have finite components");
    }
}

}  // namespace Orrin
