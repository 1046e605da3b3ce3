/*
 * Registers the camera types, each base ahead of the types derived from it, and then installs the
 * brains' step; the order of these calls is fixed here.
 */
#include "host/cameras/CameraTypes.h"

#include "host/cameras/CameraBrain.h"
#include "host/cameras/FreeLook.h"
#include "host/cameras/OrbitalTransposer.h"
#include "host/cameras/VirtualCamera.h"
#include "host/object/TypeInfo.h"

namespace Orrin {

void InstallCameras() {
    Types::Register<VirtualCameraBase>();
    Types::Register<VirtualCamera>();
    Types::Register<FreeLook>();
    Types::Register<Transposer>();
    Types::Register<OrbitalTransposer>();
    Types::Register<CameraBrain>();
    CameraBrain::Install();
}

}  // namespace Orrin
