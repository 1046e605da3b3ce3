/*
 * Answers "now" and "which zone" from the current host's `ClockState`, falling back to the device
 * clock, and to UTC as the zone when no host runs. The device zone is looked up on first need and
 * then kept in the state until `SetZone` replaces it.
 */
#include "base/time/Clock.h"

#include "base/Services.h"
#include "base/time/DateTime.h"
#include "base/time/TimeZone.h"

#include <chrono>

namespace Orrin {

namespace {

struct ClockState {
    Clock::Source source;
    std::shared_ptr<const TimeZone> zone;
};

ClockState* State() {
    return Services::HasCurrent() ? &Services::Get<ClockState>() : nullptr;
}

}  // namespace

std::int64_t Clock::DeviceUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
            since);
    return DateTime::UnixEpochTicks + ticks.count();
}

DateTime Clock::UtcNow() {
    ClockState* state = State();
    // An empty `std::function` tests false, which is how clearing the source restores the device
    // clock.
    std::int64_t ticks = state && state->source ? state->source() : DeviceUtcTicks();
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime(Zone());
}

std::shared_ptr<const TimeZone> Clock::ZoneHandle() {
    ClockState* state = State();
    if (!state) {
        static const std::shared_ptr<const TimeZone> utc = TimeZone::Utc();
        return utc;
    }
    if (!state->zone) {
        state->zone = TimeZone::Device();
    }
    return state->zone;
}

// The reference is kept alive by the state or the static handle, so it may dangle after `SetZone`;
// hold a `ZoneHandle` to keep the zone longer.
const TimeZone& Clock::Zone() {
    ClockState* state = State();
    if (state && state->zone) {
        return *state->zone;
    }
    return *ZoneHandle();
}

void Clock::SetSource(Source source) {
    Services::Get<ClockState>().source = std::move(source);
}

void Clock::SetZone(std::shared_ptr<const TimeZone> zone) {
    Services::Get<ClockState>().zone = std::move(zone);
}

}  // namespace Orrin
