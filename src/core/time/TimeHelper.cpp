/*
 * Keeps a pair of moments, one from the server and one from the device, taken at the same sync,
 * and works out the current server time by adding the device time elapsed since. The clock
 * readings below all go through `now`. The pair lives in one state object fetched from
 * `Orrin::Services`, so a sync shows in the next reading.
 */
#include "core/time/TimeHelper.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/time/Clock.h"

#include <cmath>

namespace Dorva {

using Orrin::DateTime;
using Orrin::DateTimeKind;

namespace {

DateTime Epoch() {
    return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc);
}

struct TimeHelperState {
    // While this is false `now` ignores the two moments below, so their epoch defaults never enter
    // a reading.
    bool synced = false;
    DateTime localTimeAtSync = Epoch();
    DateTime remoteTimeAtSync = Epoch();
};

TimeHelperState& State() {
    return Orrin::Services::Get<TimeHelperState>();
}

Orrin::TimeSpan SinceEpoch() {
    return TimeHelper::now() - Epoch();
}

}  // namespace

void TimeHelper::Sync(double timestamp) {
    // Checked before anything changes, so a bad timestamp leaves the clock as it was.
    DateTime remote = Epoch().AddSeconds(timestamp);
    TimeHelperState& state = State();
    state.synced = true;
    state.localTimeAtSync = Orrin::Clock::UtcNow();
    state.remoteTimeAtSync = remote;
}

DateTime TimeHelper::now() {
    TimeHelperState& state = State();
    DateTime device = Orrin::Clock::UtcNow();
    if (!state.synced) {
        return device;
    }
    // If the sync paired server second 1000 with device second 990, a device reading of 995 gives
    // 1005.
    return DateTime::SpecifyKind(state.remoteTimeAtSync + (device - state.localTimeAtSync),
                                 DateTimeKind::Utc);
}

double TimeHelper::totalSeconds() {
    return SinceEpoch().totalSeconds();
}
double TimeHelper::totalMinutes() {
    return SinceEpoch().totalMinutes();
}
double TimeHelper::totalHours() {
    return SinceEpoch().totalHours();
}
double TimeHelper::totalMilliseconds() {
    return SinceEpoch().totalMilliseconds();
}

std::int32_t TimeHelper::timestamp() {
    double seconds = std::floor(totalSeconds());
    // The range is tested on the double, because casting an out-of-range double to an integer is
    // undefined.
    if (seconds > INT32_MAX || seconds < INT32_MIN) {
        Orrin::Throw(Orrin::ErrorKind::Overflow,
                     "the server time is past the range of a 32-bit timestamp");
    }
    return static_cast<std::int32_t>(seconds);
}

// Each part takes its own reading of `now`: hours read at 10:59 and minutes read at 11:00 combine
// to 10:00. Callers that need matching parts should take them from one `now`.
int TimeHelper::hours() {
    return now().hour();
}
int TimeHelper::minutes() {
    return now().minute();
}
int TimeHelper::seconds() {
    return now().second();
}
int TimeHelper::milliseconds() {
    return now().millisecond();
}

int TimeHelper::dayOfWeek() {
    int day = static_cast<int>(now().dayOfWeek());
    return day == 0 ? 7 : day;
}

DateTime TimeHelper::standardTime() {
    return Epoch();
}
bool TimeHelper::synced() {
    return State().synced;
}
DateTime TimeHelper::localTimeAtSync() {
    return State().localTimeAtSync;
}
DateTime TimeHelper::remoteTimeAtSync() {
    return State().remoteTimeAtSync;
}

}  // namespace Dorva
