#pragma once
// Drawing settings of the running host that outlive scenes: the sky drawn behind cameras that
// clear to the skybox. Cameras without a sky material clear to their background colour.
#include "host/render/Material.h"

namespace Orrin {

class RenderSettings {
public:
    static Shared<Material> skybox();
    /// The material drawn on a cube around the camera, far away; its shader should neither
    /// write depth nor cull the cube's inside.
    static void setSkybox(const Shared<Material>& material);
};

}  // namespace Orrin
