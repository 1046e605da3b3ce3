#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

using Orrin::LogType;

class LogWrapperTest : public Dorva::Testing::BindingsFixture {
protected:
    LogWrapperTest() { Run("logw_c.setStackTraceEnabled(false)"); }
    /// The messages a chunk logs.
    std::vector<Message> Logged(const std::string& code) {
        std::size_t before = messages.size();
        Run(code);
        return {messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end()};
    }
    std::string Only(const std::string& code) {
        auto logged = Logged(code);
        EXPECT_EQ(logged.size(), 1u) << code;
        return logged.empty() ? "" : logged[0].text;
    }
};

TEST_F(LogWrapperTest, ValuesJoinAndTablesExpandToTheirDepth) {
    EXPECT_EQ(Only("logw_c.logMsg(1, 'a', 2, true)"), "a 2 true\n");
    EXPECT_EQ(Only("logw_c.logMsg(1, 'hp', {a = 1})"), "hp {\n    a = 1\n}\n");
    // Two levels by default: the third shows as its plain text.
    std::string nested = Only("t = {[2] = {{}}}; logw_c.logMsg(1, t)");
    EXPECT_EQ(nested.substr(0, 22), "{\n    [2] = \n    {\n   ");
    EXPECT_NE(nested.find("        [1] = table: "), std::string::npos) << nested;
    Run("logw_c.setPrintTableDepth(0)");
    EXPECT_EQ(Only("logw_c.logMsg(1, 'x', {})").substr(0, 9), "x table: ");
}

TEST_F(LogWrapperTest, LevelsAndIgnoredCalls) {
    struct Case {
        const char* code;
        LogType type;
    };
    const Case cases[] = {
        {"logw_c.logMsg(0, 'm')", LogType::Log},     {"logw_c.logMsg(7, 'm')", LogType::Log},
        {"logw_c.logMsg(2, 'm')", LogType::Warning}, {"logw_c.logMsg(3, 'm')", LogType::Error},
        {"logw_c.logMsg(4, 'm')", LogType::Error},
    };
    for (const Case& c : cases) {
        if (c.type != LogType::Log) {
            ExpectLogged("m");
        }
        auto logged = Logged(c.code);
        ASSERT_EQ(logged.size(), 1u) << c.code;
        EXPECT_EQ(logged[0].type, c.type) << c.code;
    }
    for (const char* code :
         {"logw_c.logMsg(1)", "logw_c.logMsg('1', 'm')", "logw_c.logd(2)", "logw_c.logd(1.5, 'm')",
          "logw_c.setPrintTableDepth('x')", "logw_c.setStackTraceEnabled(1)"}) {
        EXPECT_TRUE(Logged(code).empty()) << code;
    }
    Run("logw_c.setStackTraceEnabled(true)");
    EXPECT_NE(Only("logw_c.logMsg(1, 'm')").find("stack traceback:"), std::string::npos);
}

TEST_F(LogWrapperTest, ATableThatHoldsItselfPrintsOnce) {
    Run("t = {name = 'loop'}; t.self = t; t.list = {t}");
    std::string text = Only("logw_c.logd(1000000, t)");
    // The table reached again on its own path is written as its text, not expanded.
    EXPECT_NE(text.find("self = table: "), std::string::npos) << text;
    EXPECT_EQ(text.find("name = loop"), text.rfind("name = loop")) << text;
    EXPECT_NE(text.find("[1] = table: "), std::string::npos) << text;
    // A chain deeper than the cap stops expanding at the cap.
    Run("deep = {} local at = deep for i = 1, 100000 do at.next = {} at = at.next end");
    std::string deep = Only("logw_c.logd(1000000, deep)");
    EXPECT_LT(deep.size(), 40000u);
    // Tables that hold one table many times over stop expanding once the text is long.
    Run("wide = {} for i = 1, 40 do wide = {wide, wide} end");
    EXPECT_LT(Only("logw_c.logd(1000000, wide)").size(), 2u << 20);
}

TEST_F(LogWrapperTest, EachCallKeepsItsOwnBufferAndDepth) {
    // A failing conversion ends the call with its error, logs nothing and changes no setting.
    Run("bad = setmetatable({}, {__tostring = function() error('no text') end})");
    std::size_t before = messages.size();
    EXPECT_NE(ErrorOf("logw_c.logd(1, {bad})").find("no text"), std::string::npos);
    EXPECT_EQ(messages.size(), before + 1);  // the error report, not a message
    std::string after = Only("logw_c.logMsg(1, {{{}}})");
    // Two levels again: the inner table is expanded, the innermost is text.
    EXPECT_NE(after.find("\n    {\n        [1] = table: "), std::string::npos) << after;
    // A conversion that logs writes its own message and leaves the outer one whole.
    Run("loud = setmetatable({}, {__tostring = function() logw_c.logMsg(1, 'inner') "
        "return 'L' end})");
    auto logged = Logged("logw_c.setPrintTableDepth(0); logw_c.logMsg(1, 'a', loud, 'b')");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].text, "inner\n");
    EXPECT_EQ(logged[1].text, "a L b\n");
}

}  // namespace
