#include "host/platform/DeviceInfo.h"

#include "base/Services.h"
#include "host/platform/Window.h"

#include <GLES3/gl3.h>

#include <optional>

namespace Orrin {

namespace {

struct DeviceState {
    std::optional<DeviceDescription> description;
    bool graphicsRead = false;
};

void FillFromContext(DeviceDescription& device) {
    auto text = [](GLenum name) {
        const GLubyte* value = glGetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    if (device.graphicsDeviceName.empty()) {
        device.graphicsDeviceName = text(GL_RENDERER);
    }
    if (device.graphicsDeviceVendor.empty()) {
        device.graphicsDeviceVendor = text(GL_VENDOR);
    }
    if (device.graphicsDeviceVersion.empty()) {
        device.graphicsDeviceVersion = text(GL_VERSION);
    }
}

}  // namespace

const DeviceDescription& DeviceInfo::current() {
    DeviceState& state = Services::Get<DeviceState>();
    if (!state.description) {
        state.description = DeviceDescription::FromMachine();
    }
    if (!state.graphicsRead && Window::HasContext()) {
        state.graphicsRead = true;
        FillFromContext(*state.description);
    }
    return *state.description;
}

void DeviceInfo::Set(DeviceDescription description) {
    DeviceState& state = Services::Get<DeviceState>();
    state.description = std::move(description);
    state.graphicsRead = false;
}

void DeviceInfo::LoadFile(const std::string& path) {
    Set(DeviceDescription::FromFile(path, DeviceDescription::FromMachine()));
}

bool DeviceInfo::isMobilePlatform() {
    Platform platform = current().platform;
    return platform == Platform::Android || platform == Platform::IOS;
}

}  // namespace Orrin
