#include "services/DorvaSDKUtil.h"
#include "services/LocalNotificationAndroid.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace Dorva::External {
namespace {

TEST(NotificationSpans, AreWholeSecondsInMillisecondsAndNeverOverflow) {
    using Orrin::TimeSpan;
    struct Case {
        std::int64_t ticks;
        std::int64_t ms;
    } cases[] = {
        {109 * TimeSpan::TicksPerSecond / 10, 10000},
        {TimeSpan::TicksPerHour, 3600000},
        {30 * TimeSpan::TicksPerDay, 2592000000},
        {-15 * TimeSpan::TicksPerSecond / 10, -1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalNotificationAndroid::Milliseconds(TimeSpan(c.ticks)), c.ms) << c.ticks;
    }
}

class WithoutJavaTest : public Orrin::Testing::HostFixture {};

TEST_F(WithoutJavaTest, AbsentTargetsGiveEmptyValues) {
    EXPECT_EQ(DorvaSDKUtil::tools(), nullptr);
    EXPECT_EQ(DorvaSDKUtil::GetPackageName(), std::nullopt);
    EXPECT_FALSE(DorvaSDKUtil::IsWIFI());
    EXPECT_EQ(DorvaSDKUtil::GetNotchHeight(), 0);
    EXPECT_EQ(DorvaSDKUtil::ConvertToJavaObject(Orrin::Value(std::int32_t{7})), nullptr);
    EXPECT_EQ(LocalNotificationAndroid::SendNotification(42, 1000, "t", "m", {}), 42);
}

}  // namespace
}  // namespace Dorva::External
