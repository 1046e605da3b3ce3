#pragma once
// The pending web requests of the running host.
#include <cstddef>

namespace Orrin {

class WebRequests {
public:
    /// Advances every pending request without waiting and runs the callbacks of those that
    /// finished, on the calling (main) thread. Called once a frame.
    static void Poll();
    /// How many requests are in flight.
    static std::size_t pending();
};

}  // namespace Orrin
