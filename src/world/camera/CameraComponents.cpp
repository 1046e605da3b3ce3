/*
 * Hands the shake, its data and the camera controller to the host's type registry, keeping no
 * state itself.
 */
#include "world/camera/CameraComponents.h"

#include "host/object/TypeInfo.h"
#include "world/camera/CameraHelp.h"
#include "world/camera/ShakeCamera.h"
#include "world/camera/ShakeCameraData.h"

namespace Dorva {

void RegisterCameraComponents() {
    Orrin::Types::Register<ShakeCamera>();
    Orrin::Types::Register<ShakeCameraData>();
    Orrin::Types::Register<CameraHelp>();
}

}  // namespace Dorva
