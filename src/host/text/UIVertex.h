#pragma once
// One vertex of a user-interface mesh, as graphics and the text generator make them.
#include "base/math/Color32.h"
#include "base/math/Vector.h"

namespace Orrin {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;

    static UIVertex Simple() { return {}; }
};

}  // namespace Orrin
