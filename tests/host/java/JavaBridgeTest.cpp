#include "base/Error.h"
#include "host/java/Java.h"
#include "host/java/JavaObject.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Orrin {
namespace {

class ProbeReceiver : public ScriptComponent {
    ORRIN_OBJECT(ProbeReceiver, ScriptComponent)
public:
    bool OnMessage(std::string_view method, const std::string& text) override {
        if (method != "OnProbe") {
            return false;
        }
        received.push_back(text);
        return true;
    }
    std::vector<std::string> received;
};
ORRIN_DEFINE_TYPE(ProbeReceiver, "Tests.ProbeReceiver")

class JavaBridgeTest : public Testing::HostFixture {
protected:
    JavaBridgeTest() {
        JavaOptions options;
        options.classPath = {PROBE_JAR};
        options.activityClass = "orrin.test.Probe";
        options.machineOptions = {"-Xcheck:jni"};
        Java::Start(options, world());
        probe = JavaClass::Find("orrin.test.Probe");
    }
    std::shared_ptr<JavaClass> probe;
};

using Text = std::optional<std::string>;

TEST_F(JavaBridgeTest, ArgumentsKeepTheirExactWidths) {
    struct Case {
        Value arg;
        const char* expected;
    } cases[] = {
        {Value(std::int32_t{7}), "int 7"}, {Value(std::int64_t{7}), "long 7"},
        {Value(2.5f), "float 2.5"},        {Value(2.5), "double 2.5"},
        {Value(true), "boolean true"},     {Value("seven"), "String seven"},
        {Value(), "String null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(probe->CallStatic("Width", JavaType::String, {c.arg}).AsString(), c.expected)
            << c.arg.Describe();
    }
    // A reference parameter takes numbers boxed in their own width.
    EXPECT_EQ(probe->CallStatic<Text>("Boxed", std::int32_t{7}), "java.lang.Integer 7");
    EXPECT_EQ(probe->CallStatic<Text>("Boxed", std::int64_t{7}), "java.lang.Long 7");
    EXPECT_EQ(probe->CallStatic<Text>("Boxed", Value()), "null");
    EXPECT_EQ(probe->CallStatic<Text>("Pair", std::int64_t{3}, "x"), "long,String 3 x");
    EXPECT_EQ(probe->CallStatic<Text>("Pair", 3.5, "x"), "double,String 3.5 x");
}

TEST_F(JavaBridgeTest, TextsCrossAsUtf16) {
    std::string emoji = "Lv.9 \xF0\x9F\x90\x89 \xE9\xBE\x99";  // a dragon outside the basic plane
    EXPECT_EQ(probe->CallStatic<Text>("Echo", emoji), emoji);
    // Java counts 16-bit units: "Lv.9 " 5, the pair 2, " " 1 and one unit for the ideograph.
    EXPECT_EQ(probe->CallStatic<std::int32_t>("Units", emoji), 9);
    EXPECT_EQ(probe->CallStatic<Text>("Echo", Value()), std::nullopt);
    EXPECT_EQ(probe->CallStatic<Text>("Echo", std::string()), "");
}

TEST_F(JavaBridgeTest, ObjectsFieldsAndTextArrays) {
    auto made = JavaObject::New("orrin.test.Probe", {Value("Ana")});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), "orrin.test.Probe");
    EXPECT_EQ(made->Call<Text>("Greet", "Bo"), "Ana greets Bo");
    EXPECT_EQ(made->Call<std::int64_t>("Add", std::int64_t{40}), 40);
    EXPECT_EQ(made->Call<std::int64_t>("Add", std::int64_t{2}), 42);
    EXPECT_EQ(made->Get("total", JavaType::Int64).AsInteger(), 42);
    made->Set("name", Value("Cy"));
    EXPECT_EQ(made->Get("name", JavaType::String).AsString(), "Cy");
    // A proxy passes as its object, and an object result comes back as the same object.
    EXPECT_EQ(probe->CallStatic<Text>("NameOf", made), "Cy");
    auto self = made->Call<std::shared_ptr<JavaObject>>("Self");
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->SameObject(*made));

    probe->SetStatic("label", Value("changed"));
    EXPECT_EQ(probe->GetStatic("label", JavaType::String).AsString(), "changed");
    probe->SetStatic("counter", Value(std::int32_t{5}));
    EXPECT_EQ(probe->GetStatic("counter", JavaType::Int32).AsInteger(), 5);

    auto parts = std::make_shared<ValueList>(std::vector<Value>{Value("a"), Value(), Value("c")});
    EXPECT_EQ(probe->CallStatic<Text>("Join", Value(parts)), "a+null+c");
    EXPECT_EQ(probe->CallStatic<Text>("Join", Value()), "null");

    // The activity named in the options was made at start.
    auto player = JavaClass::Find("orrin.host.Player");
    auto activity = JavaObjectOf(player->GetStatic("currentActivity", JavaType::Object));
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->className(), "orrin.test.Probe");
}

TEST_F(JavaBridgeTest, FailuresBecomeErrors) {
    auto expectError = [](auto call, const std::string& part) {
        try {
            call();
            ADD_FAILURE() << "no error for " << part;
        } catch (const Error& error) {
            EXPECT_NE(error.message().find(part), std::string::npos) << error.message();
        }
    };
    expectError([&] { probe->CallStatic<void>("Fail", "broken"); },
                "java.lang.IllegalStateException: broken");
    expectError([&] { probe->CallStatic<void>("Missing"); }, "no public static void");
    // The widths are exact: no int form of Pair, and Width gives no int result.
    expectError([&] { probe->CallStatic<Text>("Pair", std::int32_t{3}, "x"); },
                "Pair(int, String)");
    expectError([&] { probe->CallStatic<std::int32_t>("Width", std::int32_t{3}); }, "int ");
    expectError([&] { JavaClass::Find("orrin.test.Nothing"); }, "ClassNotFoundException");
    expectError([&] { probe->GetStatic("nothing", JavaType::Int32); }, "no public field");
    // After a failure the bridge goes on.
    EXPECT_EQ(probe->CallStatic<Text>("Echo", "still"), "still");
}

TEST_F(JavaBridgeTest, RepeatedCallsHoldNoReferences) {
    std::size_t before = Java::globalReferences();
    for (int i = 0; i < 100000; ++i) {
        probe->CallStatic<void>("Touch", "x");
    }
    for (int i = 0; i < 2000; ++i) {
        auto made = JavaObject::New("orrin.test.Probe", {Value("n")});
        made->Call<Text>("Greet", "m");
        try {
            probe->CallStatic<void>("Fail", "again");
        } catch (const Error&) {
        }
    }
    EXPECT_EQ(Java::globalReferences(), before);
}

TEST_F(JavaBridgeTest, MessagesFromJavaThreadsArriveInOrderOnTheMainThread) {
    auto* object = new SceneObject("Receiver");
    auto& receiver = object->AddComponent<ProbeReceiver>();
    probe->CallStatic<void>("Send", "Receiver", std::int32_t{4}, std::int32_t{250});
    EXPECT_TRUE(receiver.received.empty());  // nothing arrives outside the frame
    Frames(1);
    ASSERT_EQ(receiver.received.size(), 1000u);
    std::map<std::string, int> next;
    for (const std::string& text : receiver.received) {
        std::string thread = text.substr(0, text.find(':'));
        EXPECT_EQ(std::stoi(text.substr(text.find(':') + 1)), next[thread]++) << text;
    }
}

TEST_F(JavaBridgeTest, AStoppedHostReceivesNoMoreMessages) {
    auto* object = new SceneObject("Receiver");
    auto& receiver = object->AddComponent<ProbeReceiver>();
    Java::Stop();
    probe->CallStatic<void>("Send", "Receiver", std::int32_t{1}, std::int32_t{3});
    Frames(1);
    EXPECT_TRUE(receiver.received.empty());
}

class JavaAbsentTest : public Testing::HostFixture {};

TEST_F(JavaAbsentTest, WithoutStartEveryTargetIsAbsent) {
    EXPECT_FALSE(Java::available());
    EXPECT_EQ(JavaClass::Find("java.lang.String"), nullptr);
    EXPECT_EQ(JavaObject::New("java.lang.Object"), nullptr);
}

}  // namespace
}  // namespace Orrin
