#pragma once
// `TimeZone`: how far local wall time is from UTC at a given moment. The host picks the zone and
// hands it to `Clock`; dates never look it up on their own.
#include "base/time/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Orrin {

class TimeZone {
public:
    virtual ~TimeZone() = default;

    /// The offset of local time from UTC at `utcTicks` (100 ns ticks since 0001-01-01 UTC).
    virtual TimeSpan OffsetAt(std::int64_t utcTicks) const = 0;
    virtual bool IsDaylightSavingTime(std::int64_t /*utcTicks*/) const { return false; }
    virtual std::string Name() const = 0;

    /// The offset that applies to a local wall time. A time skipped when the clocks go forward
    /// takes the offset before the change; a time that occurs twice takes the later one.
    TimeSpan OffsetForLocal(std::int64_t localTicks) const;

    /// A zone that is always `offset` from UTC.
    static std::shared_ptr<const TimeZone> Fixed(TimeSpan offset, std::string name = {});
    static std::shared_ptr<const TimeZone> Utc();
    /// The zone the device is set to, with its daylight-saving rules.
    static std::shared_ptr<const TimeZone> Device();
};

}  // namespace Orrin
