#include "base/Error.h"
#include "base/text/CompositeFormat.h"
#include "base/time/TimeBox.h"
#include "base/time/TimeSpan.h"

#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;
using Orrin::Testing::ThrownKind;

TEST(TimeSpanTest, ComponentsKeepTheSignAndTotalsKeepFractions) {
    TimeSpan span = TimeSpan::FromHours(1.5);
    EXPECT_EQ(span.ticks(), 54000000000);
    EXPECT_EQ(span.hours(), 1);
    EXPECT_EQ(span.minutes(), 30);
    EXPECT_DOUBLE_EQ(span.totalMinutes(), 90);
    TimeSpan back = TimeSpan::FromMinutes(-90);
    EXPECT_EQ(back.hours(), -1);
    EXPECT_EQ(back.minutes(), -30);
    EXPECT_EQ(back.Duration(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(back.Negate(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(-back, TimeSpan(1, 30, 0));
    TimeSpan mixed(1, 2, 3, 4, 5);
    EXPECT_EQ(mixed.days(), 1);
    EXPECT_EQ(mixed.milliseconds(), 5);
    EXPECT_DOUBLE_EQ(mixed.totalHours(), 26 + 3 / 60.0 + 4.005 / 3600);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).ticks(), 1);  // to the nearest tick
    EXPECT_EQ(TimeSpan(1, 0, 0) * 2.5, TimeSpan(2, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) / 4.0, TimeSpan(0, 15, 0));
    EXPECT_DOUBLE_EQ(TimeSpan(1, 0, 0) / TimeSpan(0, 15, 0), 4.0);
    EXPECT_LT(TimeSpan(0, 59, 59), TimeSpan(1, 0, 0));

    EXPECT_EQ(ThrownKind([] { TimeSpan::MinValue().Duration(); }), ErrorKind::Overflow);
    EXPECT_EQ(ThrownKind([] { TimeSpan::FromDays(1e300); }), ErrorKind::Overflow);
    EXPECT_EQ(ThrownKind([] { TimeSpan::FromSeconds(std::nan("")); }), ErrorKind::Argument);
    EXPECT_EQ(ThrownKind([] { TimeSpan::MaxValue() + TimeSpan(1); }), ErrorKind::Overflow);
    EXPECT_EQ(ThrownKind([] { TimeSpan(1, 0, 0) / 0.0; }), ErrorKind::Overflow);
}

TEST(TimeSpanTest, TextForms) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
        {TimeSpan(1, 2, 3, 4, 5), "g", "1:2:03:04.005"},
        {TimeSpan(1, 2, 3, 4, 5), "G", "1:02:03:04.0050000"},
        {TimeSpan::FromHours(25), "c", "1.01:00:00"},
        {TimeSpan::FromMinutes(-90), "c", "-01:30:00"},
        {TimeSpan(), "c", "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(0, 3, 4), "mm\\:ss", "03:04"},
        {TimeSpan(1, 2, 3, 4, 5), "d\\.hh' h'", "1.02 h"},
        {TimeSpan(0, 0, 0, 4, 500), "s\\.FFF", "4.5"},
        {TimeSpan(0, 0, 0, 4, 500), "ss\\.fff", "04.500"},
        {TimeSpan::FromMinutes(-90), "hh\\:mm", "01:30"},  // custom patterns show no sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(TimeSpan(2, 0, 0).ToString(), "02:00:00");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    for (const char* bad : {"hh:mm", "x", "hhh", "'open", "ffffffff"}) {
        EXPECT_EQ(ThrownKind([&] { TimeSpan(1, 0, 0).ToString(bad); }), ErrorKind::Format) << bad;
    }
    EXPECT_EQ(FormatText("{0} {0:mm\\:ss}", BoxTime(TimeSpan(0, 1, 5))), "00:01:05 01:05");

    EXPECT_EQ(TimeSpan::Parse("1.02:03:04.005"), TimeSpan(1, 2, 3, 4, 5));
    EXPECT_EQ(TimeSpan::Parse(" -00:00:01 "), TimeSpan(-1 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    EXPECT_EQ(TimeSpan::Parse("12:30"), TimeSpan(12, 30, 0));
    EXPECT_EQ(TimeSpan::Parse(TimeSpan::MinValue().ToString()), TimeSpan::MinValue());
    for (const char* bad : {"", "25:00", "1:60", "1.2.3", "a:b", "1:00:00.12345678"}) {
        TimeSpan result(7);
        EXPECT_FALSE(TimeSpan::TryParse(bad, result)) << bad;
        EXPECT_EQ(result, TimeSpan(7));
    }
}
