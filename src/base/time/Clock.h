#pragma once
// `Clock`: where the running host's "now" and local zone come from. The host sets a source of UTC
// time (a headless run steps it by frames, a test sets it by hand) and a zone; until it does, the
// device's clock and zone are used. State lives in the host's services, so two hosts in one
// process keep their own clocks. With no host running, the device clock and UTC are used.
#include <cstdint>
#include <functional>
#include <memory>

namespace Orrin {

class DateTime;
class TimeZone;

class Clock {
public:
    /// Returns UTC as 100 ns ticks since 0001-01-01.
    using Source = std::function<std::int64_t()>;

    static DateTime UtcNow();
    /// `UtcNow` in the clock's zone, of kind local.
    static DateTime Now();
    static const TimeZone& Zone();
    static std::shared_ptr<const TimeZone> ZoneHandle();

    /// An empty source restores the device clock; a null zone restores the device zone.
    static void SetSource(Source source);
    static void SetZone(std::shared_ptr<const TimeZone> zone);

    /// The device's own UTC clock, for hosts that build their source on it.
    static std::int64_t DeviceUtcTicks();
};

}  // namespace Orrin
