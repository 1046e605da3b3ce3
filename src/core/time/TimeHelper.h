#pragma once
// `TimeHelper`: the game server's clock. The client syncs it from a server timestamp; from then on
// it runs with the device's elapsed time. Every answer is in UTC. Before the first sync it is the
// device's UTC clock (the host's `Orrin::Clock`).
#include "base/time/DateTime.h"

#include <cstdint>

namespace Dorva {

class TimeHelper {
public:
    /// Takes the server's time in seconds since 1970-01-01 UTC, fractions kept. Throws
    /// `ArgumentRange` for a moment outside the calendar.
    static void Sync(double timestamp);

    static Orrin::DateTime now();
    static double totalSeconds();
    static double totalMinutes();
    static double totalHours();
    static double totalMilliseconds();
    /// Whole seconds since the epoch, rounded down; throws `Overflow` past the 32-bit range.
    static std::int32_t timestamp();
    /// The UTC hour (0-23), minute, second and millisecond of `now`.
    static int hours();
    static int minutes();
    static int seconds();
    static int milliseconds();
    /// The UTC weekday of `now`: Monday 1 to Saturday 6, Sunday 7.
    static int dayOfWeek();

    static Orrin::DateTime standardTime();
    static bool synced();
    static Orrin::DateTime localTimeAtSync();
    static Orrin::DateTime remoteTimeAtSync();
};

}  // namespace Dorva
