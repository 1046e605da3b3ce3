#pragma once
// The device the running client describes to scripts. Read from this machine at first use
// unless the host set a description (from a device file) before.
#include "host/platform/DeviceDescription.h"

#include <string>

namespace Orrin {

class DeviceInfo {
public:
    /// The description; graphics texts it leaves empty come from the drawing context once one
    /// exists.
    static const DeviceDescription& current();
    static void Set(DeviceDescription description);
    /// This machine with what the device file names replaced; throws as `FromFile` does and
    /// keeps the current description then.
    static void LoadFile(const std::string& path);

    static Platform platform() { return current().platform; }
    static bool isMobilePlatform();
};

}  // namespace Orrin
