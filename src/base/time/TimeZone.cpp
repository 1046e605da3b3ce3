/*
 * Tells how far local time is from UTC, either from one stored offset or from an ICU calendar
 * opened on the device's default zone. Callers get both kinds as shared pointers to the const base
 * class. The reverse question, from a local time to its offset, is worked out in the base class
 * through the virtual UTC lookup alone, so it serves both kinds unchanged.
 */
#include "base/time/TimeZone.h"

#include <fmt/format.h>
#include <unicode/ucal.h>

#include <vector>

namespace Orrin {

namespace {

// Ticks from 0001-01-01 to 1970-01-01, where ICU counts milliseconds from.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;

class FixedZone final : public TimeZone {
public:
    FixedZone(TimeSpan offset, std::string name) : m_offset(offset), m_name(std::move(name)) {}
    TimeSpan OffsetAt(std::int64_t) const override { return m_offset; }
    std::string Name() const override { return m_name; }

private:
    TimeSpan m_offset;
    std::string m_name;
};

class DeviceZone final : public TimeZone {
public:
    DeviceZone() {
        UErrorCode status = U_ZERO_ERROR;
        std::vector<UChar> id(128);
        int32_t length =
            ucal_getDefaultTimeZone(id.data(), static_cast<int32_t>(id.size()), &status);
        // An id too long for the 128 units sets a failure status, so the name stays UTC and no
        // calendar is opened; offsets then read as zero.
        if (U_SUCCESS(status)) {
            id.resize(static_cast<std::size_t>(length));
            m_calendar = ucal_open(id.data(), length, "", UCAL_GREGORIAN, &status);
            m_name.clear();
            for (UChar c : id) {
                m_name += static_cast<char>(c < 0x80 ? c : '?');
            }
        }
        if (U_FAILURE(status)) {
            m_calendar = nullptr;
        }
    }
    ~DeviceZone() override {
        if (m_calendar) {
            ucal_close(m_calendar);
        }
    }
    // The destructor closes the calendar, so a copy would close the same handle twice.
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

    TimeSpan OffsetAt(std::int64_t utcTicks) const override {
        std::int32_t zone = 0;
        std::int32_t daylight = 0;
        Read(utcTicks, zone, daylight);
        return TimeSpan(static_cast<std::int64_t>(zone + daylight) * TimeSpan::TicksPerMillisecond);
    }
    bool IsDaylightSavingTime(std::int64_t utcTicks) const override {
        std::int32_t zone = 0;
        std::int32_t daylight = 0;
        Read(utcTicks, zone, daylight);
        return daylight != 0;
    }
    std::string Name() const override { return m_name; }

private:
    void Read(std::int64_t utcTicks, std::int32_t& zone, std::int32_t& daylight) const {
        if (!m_calendar) {
            return;
        }
        UErrorCode status = U_ZERO_ERROR;
        // Whole milliseconds: the zone's rules do not depend on anything finer.
        std::int64_t wholeMillis = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
        double millis = static_cast<double>(wholeMillis);
        // The moment must be set before the two fields are read. ICU calls do nothing once the
        // status holds a failure, so one check after all three is enough.
        ucal_setMillis(m_calendar, millis, &status);
        zone = ucal_get(m_calendar, UCAL_ZONE_OFFSET, &status);
        daylight = ucal_get(m_calendar, UCAL_DST_OFFSET, &status);
        if (U_FAILURE(status)) {
            zone = 0;
            daylight = 0;
        }
    }

    UCalendar* m_calendar = nullptr;  // the calendar holds a moment, so reads go through it
    std::string m_name = "UTC";
};

}  // namespace

TimeSpan TimeZone::OffsetForLocal(std::int64_t localTicks) const {
    // Offsets stay within a day of UTC and change at most once in two days, so the readings a
    // day either side are the only candidates.
    TimeSpan before = OffsetAt(localTicks - TimeSpan::TicksPerDay);
    TimeSpan after = OffsetAt(localTicks + TimeSpan::TicksPerDay);
    auto fits = [&](TimeSpan offset) { return OffsetAt(localTicks - offset.ticks()) == offset; };
    // Say the offset goes from +1 to +2 at 01:00 UTC. Local 02:30 less two hours is 00:30 UTC,
    // still +1, so the later reading fails and +1 is returned. Going back from +2 to +1 at 01:00
    // UTC, 02:30 less one hour is 01:30 UTC, where +1 holds, so the later reading is taken.
    if (fits(after)) {
        return after;
    }
    return before;
}

std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan offset, std::string name) {
    if (name.empty()) {
        std::int64_t minutes = offset.ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed apart from the digits, so both parts use the absolute value: -90
        // minutes gives UTC-01:30.
        name = fmt::format("UTC{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                           std::abs(minutes) % 60);
    }
    return std::make_shared<FixedZone>(offset, std::move(name));
}

std::shared_ptr<const TimeZone> TimeZone::Utc() {
    return Fixed(TimeSpan(), "UTC");
}

std::shared_ptr<const TimeZone> TimeZone::Device() {
    return std::make_shared<DeviceZone>();
}

}  // namespace Orrin
