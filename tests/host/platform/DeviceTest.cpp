/*
 * Checks where the device description comes from and how it is read. Without a file the values are
 * the machine's own, and the graphics texts arrive once a context exists. A loaded file overrides
 * the fields it names and leaves the others alone, and its values show through Application and
 * Screen as well as DeviceInfo. The remaining tests fix the wording of errors for bad files and
 * the mapping from locale names to languages.
 */
#include "host/platform/DeviceInfo.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Orrin;

namespace {

// The scope uses services and is therefore declared after it, so that it is also destroyed first.
class DeviceTest : public testing::Test {
protected:
    Services services;
    Services::Scope scope{services};
};

// Returns the message of the error that the text causes, after checking its kind. Text that is
// accepted gives "(no error)", which matches none of the expected messages, so the caller's
// comparison fails visibly.
std::string ErrorOf(std::string_view json) {
    try {
        DeviceDescription::FromJson(json, "phone.json", {});
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Format);
        return error.message();
    }
    return "(no error)";
}

}  // namespace

TEST_F(DeviceTest, TheMachineReadsAsAnAndroidDeviceWithItsOwnFigures) {
    const DeviceDescription& device = DeviceInfo::current();
    EXPECT_EQ(Application::platform(), Platform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_GT(device.systemMemorySize, 0);
    EXPECT_GE(device.processorCount, 1);
    EXPECT_FALSE(device.operatingSystem.empty());
    // The graphics texts are empty until EnsureContext has made a context to ask, so this check
    // has to come before that call.
    EXPECT_TRUE(device.graphicsDeviceName.empty());

    Window::EnsureContext();
    EXPECT_FALSE(DeviceInfo::current().graphicsDeviceName.empty());
    EXPECT_FALSE(DeviceInfo::current().graphicsDeviceVendor.empty());
}

TEST_F(DeviceTest, ADeviceFileReplacesWhatItNames) {
    // The process id keeps test processes running at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() /
                ("device-test-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before LoadFile reads it.
    std::ofstream(path) << R"json({
        "deviceModel": "Phone X9",
        "graphicsDeviceName": "Mali-G72",
        "graphicsDeviceVendor": "ARM",
        "operatingSystem": "Android OS 10 / API-29 (QP1A.190711.020)",
        "systemMemorySize": 3712,
        "batteryLevel": 0.75,
        "batteryStatus": "Charging",
        "screenWidth": 2340,
        "screenHeight": 1080,
        "dpi": 403,
        "safeArea": [80, 0, 2260, 1080],
        "systemLanguage": "ChineseTraditional",
        "platform": "IOS"
    })json";
    DeviceInfo::LoadFile(path.string());
    // The file may go at once: what the checks below read was taken over by LoadFile.
    std::filesystem::remove(path);

    Window::EnsureContext();  // the file's graphics texts stand, the context's do not replace them
    const DeviceDescription& device = DeviceInfo::current();
    EXPECT_EQ(device.deviceModel, "Phone X9");
    EXPECT_EQ(device.graphicsDeviceName, "Mali-G72");
    // The file gives a graphics name and vendor but no version, so this one is filled in from the
    // context.
    EXPECT_FALSE(device.graphicsDeviceVersion.empty());
    EXPECT_EQ(device.operatingSystem, "Android OS 10 / API-29 (QP1A.190711.020)");
    EXPECT_EQ(device.systemMemorySize, 3712);
    EXPECT_GE(device.processorCount, 1);  // not named: the machine's
    EXPECT_EQ(device.batteryStatus, BatteryStatus::Charging);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Application::platform(), Platform::IOS);
    EXPECT_EQ(Screen::nativeWidth(), 2340);
    EXPECT_EQ(Screen::dpi(), 403.0f);
    // The area starts at 80 and is 2260 wide, which ends it at 2340, the right edge of the screen.
    EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 2260, 1080}));
}

// The texts are compared whole, so a change of wording in the reader has to be made here too.
// Among the refusals are a number written as a string, 2 for a level that ends at 1, and an area
// of three entries.
TEST_F(DeviceTest, ABadDeviceFileGivesOneClearLine) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"gpuName": "x"})", "phone.json: unknown field 'gpuName'"},
        {R"({"processorCount": "8"})",
         "phone.json: field 'processorCount' must be a whole number of at least 1"},
        {R"({"batteryLevel": 2})",
         "phone.json: field 'batteryLevel' must be a number from -1 to 1"},
        {R"({"platform": "Windows"})",
         "phone.json: field 'platform' must be one of Android, IOS, WindowsPlayer, WindowsEditor, "
         "MacPlayer, MacEditor, LinuxPlayer, LinuxEditor"},
        {R"({"safeArea": [0, 0, 10]})",
         "phone.json: field 'safeArea' must be [x, y, width, height] with a width and height of 0 "
         "or more"},
        {R"([1])", "phone.json: expected a JSON object of device fields"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.json), c.message);
    }
    std::string broken = ErrorOf("{\"deviceModel\": }");
    // The rest of this message comes from the JSON parser, so only the start and the line number
    // are checked. Searching backwards from position 0 can match nowhere but at the very start.
    EXPECT_EQ(broken.rfind("phone.json: not valid JSON: ", 0), 0u) << broken;
    EXPECT_NE(broken.find("line 1"), std::string::npos) << broken;
    // Well formed as JSON, but too large for a double; it is reported as invalid JSON and not as a
    // wrong field.
    EXPECT_EQ(ErrorOf(R"({"screenWidth": 1e99999})"),
              "phone.json: not valid JSON: number overflow parsing '1e99999'");
    EXPECT_THROW(DeviceInfo::LoadFile("/nonexistent/phone.json"), Error);
}

// For Chinese the region or the script decides: CN gives simplified, TW and Hant traditional, and
// a bare "zh" the general entry. Encodings such as ".UTF-8" and additions such as "@euro" do not
// count, underscore and hyphen both separate, and an unfamiliar code gives Unknown.
TEST_F(DeviceTest, LocalesSelectTheSystemLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
    }
}
