/*
 * Feeds made-up device descriptions to the resolution code and checks the graphics tier, the
 * target size and the applied render size that come out. Where the device matters, a test installs
 * the description through DeviceInfo first and asks a ResolutionManager afterwards. The tier and
 * size tests build managers of their own, while the apply and script tests work on the one from
 * GetInstance, so what one call sets there is seen by later ones. Choosing a level and applying a
 * size are separate steps: SetScreenResolution computes and records the level, and setResolution
 * is what reaches Screen and the listeners.
 */
#include "base/Error.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Screen.h"
#include "lua/ScriptFixture.h"
#include "presentation/render/DeviceTier.h"
#include "presentation/render/ResolutionManager.h"
#include "scriptapi/bindings/presentation/Lua_GPUTYPE.h"
#include "scriptapi/bindings/presentation/Lua_RESOLUTION_LEVEL.h"
#include "scriptapi/bindings/presentation/Lua_ResolutionManager.h"

#include <vector>

using namespace Orrin;
using Dorva::GPUTYPE;
using Dorva::ResolutionManager;
using L = Dorva::RESOLUTION_LEVEL;

namespace {

class ResolutionManagerTest : public Testing::HostFixture {
protected:
    /// Poses as a device with this screen and graphics.
    void Device(int width, int height, std::string vendor = "Qualcomm",
                std::string gpu = "Adreno (TM) 540", std::string system = "Android OS 9 / API-28") {
        // The description is built afresh on each call, so a row of a test table cannot inherit a
        // string from the row before it.
        DeviceDescription device;
        device.screenWidth = width;
        device.screenHeight = height;
        device.graphicsDeviceVendor = std::move(vendor);
        device.graphicsDeviceName = std::move(gpu);
        device.operatingSystem = std::move(system);
        device.deviceModel = "Test Phone";
        DeviceInfo::Set(device);
    }
};

// The tier depends on vendor, model number and, for some chips, the system: the same PowerVR Rogue
// GE8320 is HIGH on Android 8.1.0 but MIDDLE on 7.0. A vendor without rules of its own, such as
// Intel here, lands on MIDDLE. The last Adreno row has a number too large for a 32-bit int; it
// must fall to LOW instead of passing for a very strong chip.
TEST_F(ResolutionManagerTest, RealPhonesLandInTheirTiers) {
    struct Phone {
        const char* vendor;
        const char* gpu;
        const char* system;
        L tier;
    } phones[] = {
        {"Qualcomm", "Adreno (TM) 540", "Android OS 9 / API-28 (PPR1.180610.011)", L::HIGH},
        {"Qualcomm", "Adreno (TM) 506", "Android OS 8.1.0 / API-27", L::MIDDLE},
        {"Qualcomm", "Adreno (TM) 308", "Android OS 7.1.2 / API-25", L::LOW},
        {"ARM", "Mali-G76", "Android OS 10 / API-29", L::HIGH},
        {"ARM", "Mali-G52 MC2", "Android OS 11 / API-30", L::MIDDLE},
        {"ARM", "Mali-T760", "Android OS 6.0 / API-23", L::MIDDLE},
        {"ARM", "Mali-T720", "Android OS 7.0 / API-24", L::LOW},
        {"ARM", "Mali-450 MP", "Android OS 5.1 / API-22", L::LOW},
        {"Imagination Technologies", "PowerVR Rogue G6430", "Android OS 9 / API-28", L::MIDDLE},
        {"Imagination Technologies", "PowerVR Rogue GE8320", "Android OS 8.1.0 / API-27", L::HIGH},
        // A system of 10 or more is new, not version 1.
        {"Imagination Technologies", "PowerVR Rogue GE8320", "Android OS 10 / API-29", L::HIGH},
        {"Imagination Technologies", "PowerVR Rogue GE8320", "Android OS 7.0 / API-24", L::MIDDLE},
        {"Imagination Technologies", "PowerVR SGX 544MP", "Android OS 4.4.2 / API-19", L::LOW},
        {"NVIDIA Corporation", "NVIDIA Tegra X1", "Android OS 9 / API-28", L::HIGH},
        {"NVIDIA Corporation", "NVIDIA Tegra K1", "Android OS 6.0 / API-23", L::HIGH},
        {"NVIDIA Corporation", "NVIDIA Tegra 3", "Android OS 4.2 / API-17", L::MIDDLE},
        {"Vivante Corporation", "Vivante GC7000UL", "Android OS 9 / API-28", L::LOW},
        {"Vivante Corporation", "Vivante GC8000", "Android OS 12 / API-31", L::HIGH},
        {"Broadcom", "VideoCore IV HW", "Android OS 9 / API-28", L::LOW},
        {"Apple Inc.", "Apple A12 GPU", "iOS 14.2", L::MIDDLE},
        {"Intel", "Mesa Intel(R) UHD Graphics 620", "Android OS 9 / API-28", L::MIDDLE},
        {"Qualcomm", "Adreno (TM) 99999999999", "Android OS 9 / API-28", L::LOW},
    };
    for (const Phone& phone : phones) {
        // The screen stays at 1920x1080 for all rows, so a difference in tier can come from the
        // graphics and system strings alone.
        Device(1920, 1080, phone.vendor, phone.gpu, phone.system);
        EXPECT_EQ(ResolutionManager().getAndroidLevel(), phone.tier)
            << phone.gpu << ", " << phone.system;
    }
}

// The vendor is found by looking for a name inside the text, and the order of the tests settles
// texts that match twice: "ARM Qualcomm" counts as ARM. The match respects case, so "arm" is
// unknown, as is an empty text.
TEST_F(ResolutionManagerTest, VendorsAreTestedInTheirOrder) {
    struct Case {
        const char* text;
        GPUTYPE vendor;
    } cases[] = {
        {"Apple Computer, Inc.", GPUTYPE::GPU_APPLE},
        {"Apple Inc.", GPUTYPE::GPU_APPLE_AX},
        {"ARM Qualcomm", GPUTYPE::GPU_ARM},
        {"Imagination Technologies", GPUTYPE::GPU_IMAGINATION_TECHNOLOGIES},
        {"arm", GPUTYPE::GPU_UNKNOWN},
        {"", GPUTYPE::GPU_UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dorva::DeviceTier::Vendor(c.text), c.vendor) << c.text;
    }
}

// The model is the whole run of digits (540, 6430), but the system version is a single digit, so
// "Android OS 10" reads as 1. Scripts get that value, although the tier rules treat 10 as newer
// than 8. Text without digits gives 0.
TEST_F(ResolutionManagerTest, ScriptsStillReadTheFirstDigitOfTheSystem) {
    struct Case {
        const char* gpu;
        const char* system;
        int model;
        int version;
    } cases[] = {
        {"Adreno (TM) 540", "Android OS 10 / API-29", 540, 1},
        {"Mali-G72", "Android OS 8.1.0", 72, 8},
        {"PowerVR Rogue G6430", "no digits", 6430, 0},
        {"no digits", "iOS 9", 0, 9},
    };
    for (const Case& c : cases) {
        Device(1334, 750, "Qualcomm", c.gpu, c.system);
        ResolutionManager manager;
        EXPECT_EQ(manager.getGPUModel(), c.model) << c.gpu;
        EXPECT_EQ(manager.getSystemVersion(), c.version) << c.system;
    }
}

// One pixel of width decides the first two rows: 1600x900 is kept and 1599x900 becomes 1534x860. A
// narrow screen is raised to 1024 with its shape kept, so 960x540 gives 1024 * 540 / 960 = 576. At
// 1334x750, levels 1 and 3 keep the full size, while 0, 2 and 4 give 0.8 of it, 1067x600 without
// the fraction.
TEST_F(ResolutionManagerTest, TargetSizesFollowTheNativeScreen) {
    struct Case {
        int width, height, level;
        float x, y;
    } cases[] = {
        {1600, 900, 1, 1600, 900}, {1599, 900, 1, 1534, 860}, {1334, 750, 1, 1334, 750},
        {1040, 480, 1, 1024, 472}, {960, 540, 1, 1024, 576},  {1334, 750, 3, 1334, 750},
        {1334, 750, 0, 1067, 600}, {1334, 750, 2, 1067, 600}, {1334, 750, 4, 1067, 600},
    };
    for (const Case& c : cases) {
        Device(c.width, c.height);
        ResolutionManager manager;
        EXPECT_EQ(manager.GetTargetResolution(c.level), Vector2(c.x, c.y))
            << c.width << "x" << c.height << " level " << c.level;
    }
    Device(960, 540);
    ResolutionManager narrow;
    // With the minimum set above the maximum, the maximum wins. The height follows the final
    // width: 1500 * 540 / 960 = 843.75, cut to 843.
    narrow.min_width = 2000;
    narrow.max_width = 1500;
    EXPECT_EQ(narrow.GetTargetResolution(1), Vector2(1500, 843));
}

TEST_F(ResolutionManagerTest, ApplyingASizeRecordsItAndAlwaysTellsTheListeners) {
    // The device is posed before the instance is fetched, because the native size is measured once
    // and the checks below count on 1334x750.
    Device(1334, 750);
    ResolutionManager& manager = *ResolutionManager::GetInstance();
    EXPECT_EQ(manager.GetCurResolution(), Vector2(1334, 750));
    std::vector<std::pair<int, int>> heard;
    ResolutionManager::chanelCalllBack().Add(
        Dorva::ChangeDelegate([&](int w, int h) { heard.emplace_back(w, h); }));

    // Asking for the native size sets no render size on Screen, yet the listeners still hear of
    // it, as the first entry of the final list shows.
    manager.setResolution(1334, 750);
    EXPECT_FALSE(Screen::hasRenderSize());
    manager.setResolution(1067, 600);
    EXPECT_EQ(Screen::width(), 1067);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(manager.GetCurResolution(), Vector2(1067, 600));
    // The native size was measured once.
    EXPECT_EQ(manager.GetWidth(), 1334);

    // One bad width and one bad height: a zero or negative side is logged, not thrown, and leaves
    // both Screen and the recorded size alone.
    for (auto [w, h] : {std::pair{0, 600}, std::pair{800, -1}}) {
        manager.setResolution(w, h);
        ExpectLogged("a render size must be positive");
    }
    EXPECT_EQ(Screen::width(), 1067);
    EXPECT_EQ(manager.GetCurResolution(), Vector2(1067, 600));
    // Comparing the whole list also proves that the two refused sizes were never announced.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1334, 750}, {1067, 600}}));
}

TEST_F(ResolutionManagerTest, ScaleTablesTakeOnlyFourEntriesAndEveryLevelHasOne) {
    Device(1334, 750);
    ResolutionManager manager;
    std::vector<float> three{0.1f, 0.2f, 0.3f};
    std::vector<float> four{0.5f, 0.6f, 0.7f, 0.8f};
    // The first table has three entries and the last is null, so those two levels keep their
    // built-in scales (0.78 and 0.9 below). The two tables of four are taken over.
    manager.SetResolutionConfig(&three, &four, &four, nullptr);
    EXPECT_FLOAT_EQ(manager.scaleTable(L::LOW)[0], 0.78f);
    EXPECT_FLOAT_EQ(manager.scaleTable(L::MIDDLE_TOP)[3], 0.8f);
    EXPECT_FLOAT_EQ(manager.scaleTable(L::HIGH)[1], 0.6f);
    EXPECT_FLOAT_EQ(manager.scaleTable(L::HIGH_TOP)[1], 0.9f);

    // On a HIGH device: HIGH_TOP takes HIGH's entry, and a level below LOW takes LOW's.
    manager.SetRenderLevel(3);
    // 1067x600 is 0.8 of the native size, 0.8 being the last entry of the table just set for HIGH.
    EXPECT_EQ(manager.SetScreenResolution(L::HIGH_TOP), Vector2(1067, 600));
    // The small scale would go below the least width, so the result is 1024 wide and 1024 * 750 /
    // 1334 = 575.7 high, cut to 575. The level itself is recorded as given, not clamped.
    EXPECT_EQ(manager.SetScreenResolution(-5), Vector2(1024, 575));
    EXPECT_EQ(manager.GetCurLevel(), -5);
    // Nothing was applied.
    EXPECT_EQ(manager.GetCurResolution(), Vector2(1334, 750));
}

class ResolutionScriptTest : public Testing::ScriptFixture {};

TEST_F(ResolutionScriptTest, ScriptsDriveTheManager) {
    DeviceDescription device;
    device.screenWidth = 1334;
    device.screenHeight = 750;
    device.graphicsDeviceVendor = "ARM";
    device.graphicsDeviceName = "Mali-G76";
    device.operatingSystem = "Android OS 10 / API-29";
    DeviceInfo::Set(device);
    // The enums are registered along with the manager because the script compares its results with
    // their named values.
    Dorva::Lua_GPUTYPE::reg(L);
    Dorva::Lua_RESOLUTION_LEVEL::reg(L);
    Dorva::Lua_ResolutionManager::reg(L);
    // The nil and the one-entry table are the script forms of the inputs that leave a scale table
    // unchanged. The callback is set before any size is applied, so it would catch a notification
    // from AutoResolution as well.
    Run(R"(
        local m = ResolutionManager.GetInstance()
        heard = ''
        ResolutionManager.chanelCalllBack = function(w, h) heard = heard .. w .. 'x' .. h end
        vendor = m:getGPUVendor() == GPUTYPE.GPU_ARM
        tier = m:getAndroidLevel() == RESOLUTION_LEVEL.HIGH
        m:SetRenderLevel(RESOLUTION_LEVEL.HIGH)
        m:SetResolutionConfig(nil, nil, {0.5, 0.6, 0.7, 0.8}, {1})
        m:AutoResolution()
        local size = m:GetTargetResolution(RESOLUTION_LEVEL.MIDDLE)
        m:setResolution(math.floor(size.x), math.floor(size.y))
        m.min_width = 800
        same = ResolutionManager.GetInstance().min_width
        version = m:getSystemVersion()
        report = m:GetSysInfo()
    )");
    EXPECT_TRUE(Eval<bool>("vendor"));
    EXPECT_TRUE(Eval<bool>("tier"));
    // A single entry means that setResolution notified and AutoResolution did not.
    EXPECT_EQ(Eval<std::string>("heard"), "1334x750");
    // The value was written through one handle and read through a new GetInstance call, so both
    // must reach the same object.
    EXPECT_EQ(Eval<long long>("same"), 800);
    EXPECT_EQ(Eval<long long>("version"), 1);
    EXPECT_EQ(Eval<std::string>("report"),
              "HIGH   1  0\n0  Android OS 10 / API-29   \nARM  Mali-G76\nscreen: 1334x750 "
              "(x:0.00, y:0.00, width:1334.00, height:750.00)");
    EXPECT_EQ(Eval<std::string>("ResolutionManager.GetInstance():GetCurLevel()"), "3");
}

}  // namespace
