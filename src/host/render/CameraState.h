#pragma once
// The cameras of the running host. Internal to the renderer.
#include "base/Services.h"
#include "host/render/Camera.h"
#include "host/render/Mesh.h"

#include <vector>

namespace Orrin::CameraDetail {

struct CameraState {
    std::vector<Camera*> cameras;  // enabled, in the order they were switched on
    std::vector<Camera*> byDepth;  // reused by every frame's drawing
    Camera* current = nullptr;
    bool installed = false;
    Event<CameraCallback> preCull;
    Event<CameraCallback> preRender;
    Event<CameraCallback> postRender;
    Event<LayeredDrawSource> layeredSources;
    int depthTextureId = 0;
    int projectorId = 0;
    Shared<Mesh> skyCube;
};

inline CameraState& State() {
    return Services::Get<CameraState>();
}

}  // namespace Orrin::CameraDetail
