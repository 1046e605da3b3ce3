#include "base/Error.h"
#include "host/java/Java.h"
#include "services/DorvaSDKUtil.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace Dorva::External {
namespace {

class JavaCallBridgeTest : public Orrin::Testing::HostFixture {
protected:
    JavaCallBridgeTest() {
        Orrin::Java::Start({}, world());
        ExpectLogged("Java class com.tavrin.dorva.DorvaTools is not there");
    }
};

TEST_F(JavaCallBridgeTest, ValuesBoxByTheirExactKind) {
    struct Case {
        Orrin::Value value;
        const char* type;
        const char* text;
    } cases[] = {
        {Orrin::Value(std::int32_t{7}), "java.lang.Integer", "7"},
        {Orrin::Value(std::int64_t{7}), "java.lang.Long", "7"},
        {Orrin::Value::Unsigned(7), "java.lang.String", "7"},
        {Orrin::Value(2.5f), "java.lang.Float", "2.5"},
        {Orrin::Value(2.5), "java.lang.Double", "2.5"},
        {Orrin::Value(true), "java.lang.Boolean", "true"},
        {Orrin::Value("seven"), "java.lang.String", "seven"},
    };
    for (const Case& c : cases) {
        auto boxed = DorvaSDKUtil::ConvertToJavaObject(c.value);
        ASSERT_TRUE(boxed) << c.type;
        EXPECT_EQ(boxed->className(), c.type);
        EXPECT_EQ(boxed->ToString(), c.text);
    }
    EXPECT_EQ(DorvaSDKUtil::ConvertToJavaObject(Orrin::Value())->className(), "java.lang.Object");
}

TEST_F(JavaCallBridgeTest, WithoutTheMakersClassesTheTargetsAreAbsent) {
    // Java runs, but the class path has none of the maker's classes: reported once, and the
    // tools target is absent.
    EXPECT_EQ(DorvaSDKUtil::GetPackageName(), std::nullopt);
    EXPECT_EQ(DorvaSDKUtil::GetPackageVersion(), std::nullopt);
    // The by-name helpers still reach any class.
    EXPECT_EQ(DorvaSDKUtil::CallStaticInt("java.lang.Integer", "parseInt", std::string("12")), 12);
    EXPECT_EQ(DorvaSDKUtil::CallStaticString("java.lang.String", "valueOf", std::string("x")), "x");
    EXPECT_THROW(DorvaSDKUtil::CallStaticBool("java.lang.Boolean", "nothing", std::nullopt),
                 Orrin::Error);
}

}  // namespace
}  // namespace Dorva::External
