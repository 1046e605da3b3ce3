#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Dorva {
namespace {

const char* kManager = R"(
calls = {}
local function note(...) calls[#calls + 1] = table.concat({...}, ",") end
SDKManager = {
    SetVQ = function(...) note("SetVQ", ...) end,
    OnLoginError = function(code, text) note("OnLoginError", math.type(code) or type(code), code, text) end,
    SetServerListByJson = function(json) note("SetServerListByJson", json) end,
    StartGame = function() note("StartGame") end,
    SetDeviceInfo = function(...) note("SetDeviceInfo", ...) end,
    onPurchaseSuccess = function(...) note("onPurchaseSuccess", ...) end,
    OnApplicationQuit = function() note("OnApplicationQuit") end,
}
function javaCalls()
    return Dorva.External.DorvaSDKUtil.CallJavaStaticFunction("dorva.desktop.CallLog", "Take") or ""
end
)";

class SdkClientTest : public Testing::ClientFixture {
protected:
    void BootWithJava(const std::string& settings) {
        AddFile("game.json",
                std::string(R"({"package": "com.dorva.test", "javaClasses": [")") + DORVA_SDK_JAR +
                    R"("], "javaActivity": "com.tavrin.lorvex.LorvexActivity",)"
                    R"( "javaSettings": "sdk.properties",)"
                    R"( "keys": {"purchaseNotice": "qzpw", "attribution": "af-dev-key"}})");
        AddFile("sdk.properties", settings);
        SetEntry(kManager);
        PlayOptions options;
        options.inputFile = inputFile;
        options.deviceFile = deviceFile;
        Boot(options);
        StartScripts();
        bootCalls = Eval("javaCalls()");
    }
    /// Runs frames until the script expression is true (the Java side answers from its thread).
    void WaitFor(const std::string& condition) {
        for (int i = 0; i < 400; ++i) {
            if (Eval(condition) == "true") {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        ADD_FAILURE() << "never: " << condition;
    }
    std::string Calls() { return Eval("table.concat(calls, '|')"); }
    std::string inputFile;
    std::string deviceFile;
    std::string bootCalls;
};

TEST_F(SdkClientTest, LoginRetriesOneEmptyServerListThenStartsTheGame) {
    BootWithJava("servers.emptyFirst=1\nlogin.vqsso=SSO-TOKEN\nlogin.vqperson=PERSON-TOKEN\n");
    Lua("Dorva.External.DorvaSDK.Login(nil, nil)");
    ExpectLogged("ParseServerList");
    ExpectLogged("ParseServerList");
    ExpectLogged("contatain roleInfo : False");
    ExpectLogged("contatain roleInfo : False");
    WaitFor("#calls >= 3");
    std::string calls = Calls();
    EXPECT_EQ(calls.rfind("SetVQ,SSO-TOKEN,PERSON-TOKEN,player,10001,desktop|", 0), 0u) << calls;
    EXPECT_NE(calls.find(R"(SetServerListByJson,{"target":[{"id":"1")"), std::string::npos);
    EXPECT_EQ(calls.substr(calls.size() - 10), "|StartGame");
    EXPECT_EQ(Eval("javaCalls()"),
              "LorvexActivity.LoginWithVQ()\nDorvaSDK.GetServerList()\nDorvaSDK.GetServerList()");
    for (const std::string& line : lines()) {
        EXPECT_EQ(line.find("SSO-TOKEN"), std::string::npos) << line;
        EXPECT_EQ(line.find("PERSON-TOKEN"), std::string::npos) << line;
    }

    // Choosing a server hands the device data over; buying runs the caller's callback first.
    Lua("calls = {}; Dorva.External.DorvaSDK.InitServer('2', nil)");
    WaitFor("#calls >= 1");
    EXPECT_EQ(Calls(), "SetDeviceInfo,open-desktop,com.dorva.game,1.0");
    Lua(R"(calls = {}
        Dorva.External.DorvaSDK.Purchase('gems', 'Gems', 'order-1', 60,
            function(id) calls[#calls + 1] = 'complete ' .. id end, nil, nil))");
    WaitFor("#calls >= 2");
    EXPECT_EQ(Calls(), "complete order-1|onPurchaseSuccess,60,order-1,CNY");
    EXPECT_NE(Eval("javaCalls()")
                  .find("DorvaSDK.Purchase(String gems, String Gems, int 60, "
                        "int 10, String order-1)"),
              std::string::npos);

    // After a logout the next plain login switches accounts.
    Lua("calls = {}; Dorva.External.DorvaSDK.Logout(nil)");
    WaitFor("#calls >= 1");
    EXPECT_EQ(Calls(), "SetVQ,,");
    Lua("Dorva.External.DorvaSDK.Login(nil, nil)");
    EXPECT_EQ(Eval("javaCalls()"), "DorvaSDK.Logout()\nDorvaSDK.SwitchAccount()");
}

TEST_F(SdkClientTest, TwoEmptyServerListsReportAnErrorAndLoginErrorsPassTheirCode) {
    BootWithJava("servers.emptyFirst=3\n");
    Lua("Dorva.External.DorvaSDK.Login(true, nil, nil)");
    ExpectLogged("ParseServerList");
    ExpectLogged("ParseServerList");
    WaitFor("#calls >= 2");
    EXPECT_EQ(Calls(),
              "SetVQ,sso-desktop,person-desktop,player,10001,desktop|"
              "OnLoginError,string,999,no server list");
    // The counter went back to 0: the next empty list is asked for again.
    Lua("calls = {}; javaCalls(); Dorva.External.DorvaSDK.Login(true, nil, nil)");
    ExpectLogged("ParseServerList");
    ExpectLogged("ParseServerList");
    ExpectLogged("contatain roleInfo : False");
    ExpectLogged("contatain roleInfo : False");
    WaitFor("#calls >= 3");
    EXPECT_EQ(Calls().substr(Calls().size() - 10), "|StartGame");
    EXPECT_EQ(Eval("select(2, javaCalls():gsub('GetServerList', ''))"), "2");
}

TEST_F(SdkClientTest, ALoginErrorReachesTheScriptsWithItsCodeAsANumber) {
    BootWithJava("login.errorCode=5\nlogin.errorMessage=x\n");
    Lua("Dorva.External.DorvaSDK.Login(nil, nil)");
    WaitFor("#calls >= 1");
    EXPECT_EQ(Calls(), "OnLoginError,integer,5,x");
}

TEST_F(SdkClientTest, ReportsAndNotificationsArriveWithTheirJavaTypes) {
    BootWithJava("");
    Lua(R"(Dorva.External.DorvaSDK.SubmitRoleInfo(3, 'r1', 'Drake 🐉', '12', 1700000000,
              {level = 12, vip = true}))");
    EXPECT_EQ(Eval("javaCalls()"),
              "DorvaSDK.SubmitRoleInfo(String upgrade, String r1, String Drake 🐉, String 12, "
              "long 1700000000, HashMap {level=12, vip=True})");
    Lua(R"(LocalPushNotification.NotificationMessage(7, 'Come back', 'Your crops are ready', '',
              System.DateTime.Now:AddDays(30), 86400000))");
    std::string call = Eval("javaCalls()");
    // 30 days is 2,592,000,000 ms, past what 32 bits hold; a headless clock stands still between
    // frames, so no time passes before the call.
    EXPECT_EQ(
        call.rfind("LocalNotificationManager.SetRepeatingNotification(int 7, long 2592000000,", 0),
        0u)
        << call;
    EXPECT_NE(call.find("String Your crops are ready, String Your crops are ready, long 86400000, "
                        "int 1, int 1, int 1, String , String app_icon, int 16729156, String "
                        "com.dorva.test)"),
              std::string::npos)
        << call;
}

TEST_F(SdkClientTest, TheBackKeyOpensTheExitDialogWhoseAnswerQuits) {
    AddFile("input.txt", "40 key down Escape\n41 key up Escape\n");
    inputFile = (gameFolder / "input.txt").string();
    BootWithJava("");
    bool running = true;
    for (int i = 0; i < 400 && running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        running = client->RunFrame();
    }
    EXPECT_FALSE(running) << "the exit answer did not quit";
    EXPECT_EQ(Calls(), "OnApplicationQuit");
    EXPECT_EQ(Eval("javaCalls()"),
              "DorvaSDK.Exit(String ExitGame, String Exit Game?, String OK, String Cancel, "
              "boolean false)");
}

TEST_F(SdkClientTest, AChineseDeviceAsksToLeaveInChineseAndAttributionStartsAtWake) {
    AddFile("input.txt", "40 key down Escape\n41 key up Escape\n");
    AddFile("device.json", R"({"systemLanguage": "ChineseTraditional"})");
    inputFile = (gameFolder / "input.txt").string();
    deviceFile = (gameFolder / "device.json").string();
    BootWithJava("");
    for (const char* step :
         {"Attribution.setAttributionKey(String[] ***)", "setIsDebug", "setCollectIMEI",
          "Attribution.initSDK(String ***, String AttributionCallbacks)",
          "Parlo.init(Context LorvexApplication, String "}) {
        EXPECT_NE(bootCalls.find(step), std::string::npos) << bootCalls;
    }
    for (int i = 0; i < 400 && client->RunFrame(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Eval("javaCalls()"),
              "DorvaSDK.Exit(String 退出游戏, String 确定退出游戏？, String 确定, String 取消, "
              "boolean false)");
}

TEST_F(SdkClientTest, AChatSDKThatThrowsOnStartIsLoggedAndTheGameStartsAnyway) {
    ExpectLogged("the chat SDK did not start");
    BootWithJava("chat.fail=true\npackage.name=com.dorva.test\n");
    EXPECT_NE(bootCalls.find("Parlo.init("), std::string::npos) << bootCalls;
    EXPECT_EQ(Eval("tostring(Dorva.External.DorvaSDKUtil.GetPackageName())"), "com.dorva.test");
    Frames(2);
}

TEST_F(SdkClientTest, TheCustomerServiceSaysWhenItIsReadyThroughTheScriptHost) {
    BootWithJava("");
    Lua("CustomerServiceMgr = {OnCustomerServiceInitialized = function(text) ready = text end}\n"
        "before = CustomerService.IsReady(); CustomerService.Init('cs-7')");
    WaitFor("ready ~= nil");
    EXPECT_EQ(Eval("tostring(before) .. ' ' .. ready"), R"(false {"appId":"cs-7","code":0})");
    EXPECT_EQ(Eval("tostring(CustomerService.IsReady())"), "true");
    Lua("CustomerService.Open({uid = 1001}); CustomerService.Open()");
    EXPECT_EQ(Eval("javaCalls()"),
              "CustomerService.isReady()\n"
              "CustomerService.init(String cs-7, String LuaSvrProxy, "
              "String OnCustomerServiceInitialized)\n"
              "CustomerService.isReady()\n"
              "CustomerService.open(String {\"uid\":\"1001\"})\n"
              "CustomerService.open(String {})");
    EXPECT_EQ(Eval("tostring(pcall(CustomerService.Init, ''))"), "false");
}

class SdkWithoutJavaTest : public Testing::ClientFixture {};

TEST_F(SdkWithoutJavaTest, EveryJavaTargetIsAbsentAndLogCallbackStillWorks) {
    SetEntry(R"(
        seen = {}
        Dorva.External.DorvaSDKUtil.logCallback = function(text, stack, kind)
            seen[#seen + 1] = text .. '|' .. stack .. '|' .. kind
            error('inside the callback')
        end
    )");
    Boot();
    StartScripts();
    EXPECT_EQ(Eval("tostring(Dorva.External.DorvaSDKUtil.GetPackageName())"), "nil");
    EXPECT_EQ(Eval("tostring(Dorva.External.DorvaSDK.HasUserCenter())"), "false");
    EXPECT_EQ(Eval("Dorva.External.DorvaSDK.GetIndulgeTime()"), "0");
    EXPECT_EQ(Eval("tostring(Dorva.External.DorvaSDKUtil.CallStaticString('a.B', 'c', 'd'))"),
              "nil");
    ExpectLogged("a failure");
    Lua("Orrin.Log.Error('a failure'); Orrin.Log.Warning('only a warning')");
    ExpectLogged("only a warning");
    // The error inside the callback was logged, and not handed to the callback again.
    EXPECT_EQ(Eval("#seen"), "1");
    EXPECT_EQ(Eval("seen[1]"), "a failure||0");
}

}  // namespace
}  // namespace Dorva

namespace Dorva {
namespace {

class SdkCallsTest : public SdkClientTest {};

// Each script statement makes exactly these Java calls, with these Java types.
TEST_F(SdkCallsTest, ScriptCallsReachJavaWithTheirExactTypes) {
    BootWithJava("notch=false\nmeta.AppLogId=1234\n");
    struct Case {
        const char* script;
        const char* calls;
    } cases[] = {
        {"U.IsNotchSwitchOpen()", "ScreenDetector.HasNotch(Activity LorvexActivity)"},
        {"U.IsCompanyWifi()", ""},
        {"U.SetScreenBrightness(0.25)", "LorvexUtil.setScreenBrightness(String 0.25)"},
        {"U.GetIMEI(); U.GetIMEI()",
         "LorvexUtil.GetIMEI(Activity LorvexActivity)\nLorvexUtil.GetIMEI(Activity "
         "LorvexActivity)"},
        {"U.AddLocalNotification(3, 'Harvest', 60, 0)",
         "DorvaTools.AddLocalNotification(int 3, String Harvest, long 60, long 0)"},
        {"S.SubmitRoleInfo(6, 'r', 'n', '1', 5)",
         "DorvaSDK.SubmitRoleInfo(String unknown, String r, String n, String 1, long 5, HashMap "
         "{})"},
        {"S.Purchase('p', 'n', 'o', 60, 3, 7, nil, nil, nil)",
         "DorvaSDK.Purchase(String p, String n, int 60, int 7, String o)"},
        {"S.ShowUserCenter()", "DorvaSDK.HasUserCenter()"},
        {"S.Login(true, nil, nil)", "DorvaSDK.LoginWithUUID()"},
        {"AppLogSDK.Init()",
         "DorvaTools.GetPackageMetaData(String AppLogId)\nLorvexUtil.GetAppName(Activity "
         "LorvexActivity)\nDorvaTools.GetPackageMetaData(String Tavrin.channel)\n"
         "TeaConfigBuilder.create(Activity LorvexActivity)\nTeaConfigBuilder.setAppName(String "
         "Dorva)\nTeaConfigBuilder.setChannel(String null)\nTeaConfigBuilder.setAid(int 1234)\n"
         "TeaConfigBuilder.createTeaConfig()\nTeaAgent.init(TeaConfig TeaConfig{Dorva, null, "
         "1234})\nDorvaTools.GetPackageMetaData(String "
         "Tavrin.debugMode)\nTeaAgent.setDebug(boolean "
         "false)"},
        {"AppLogSDK.TrackCustomEvent('open_shop', 'vip')",
         "AppLogNewUtils.onEventV3(String open_shop, JSONObject {\"vip\":\"\"})"},
        {"AppLogSDK.TrackPurchase('t', 'n', 'i', 2, 'c', 'CNY', true, 600)",
         "EventUtils.setPurchase(String t, String n, String i, int 2, String c, String CNY, "
         "boolean true, int 600)"},
        {"AFSDK.trackRichEvent('level_up', {level = 10, vip = true, rate = 1 / 3})",
         "Attribution.trackRichEvent(String level_up, HashMap {level=10, rate=0.333333333333333, "
         "vip=True})"},
        {"AFSDK.trackEvent('deviceLevel', '3')",
         "Attribution.trackRichEvent(String deviceLevel, HashMap {3=})"},
        {"AFSDK.init('key', '')", "Attribution.initSDK(String ***)"},
        {"AFSDK.init('', nil)", "Attribution.initSDK(String (none))"},
        {"AFSDK.setShouldCollectDeviceName(true)", ""},
        {"ChannelPlugins.InitVipCustomerService({uid = 1001, vip = 5})",
         "ChannelPlugins.callPlugin(String "
         "{\"callbackMethod\":\"VipCustomerSystemCallback\",\"gameObject\":\"LuaSvrProxy\","
         "\"type\":\"VipCustomerServiceinit\"})\nChannelPlugins.callPlugin(String "
         "{\"type\":\"VipCustomerServiceopen\",\"uid\":\"1001\",\"vip\":\"5\"})"},
    };
    Lua("U = Dorva.External.DorvaSDKUtil; S = Dorva.External.DorvaSDK");
    for (const Case& c : cases) {
        Lua(c.script);
        EXPECT_EQ(Eval("javaCalls()"), c.calls) << c.script;
    }
    bool scheduled = false;
    for (const std::string& line : lines()) {
        scheduled =
            scheduled ||
            (line.find("[LocalNotification] Scheduling a new notification of Type: 3 at ") == 0 &&
             line.find(" with Message: 'Harvest'.") != std::string::npos);
    }
    EXPECT_TRUE(scheduled);
}

TEST_F(SdkCallsTest, NumbersKeepTheirWidthsAndFailuresBecomeScriptErrors) {
    BootWithJava("");
    Lua("U = Dorva.External.DorvaSDKUtil");
    // A script integer reaches Java as a long, a fraction as a double.
    EXPECT_EQ(Eval("U.CallJavaStaticFunction('java.lang.Long', 'toString', 3)"), "3");
    EXPECT_EQ(Eval("U.CallJavaStaticFunction('java.lang.Double', 'toString', 3.5)"), "3.5");
    EXPECT_EQ(Eval("U.CallStaticIntDefault('java.lang.Integer', 'parseInt', '41', 5)"), "41");
    EXPECT_NE(Eval("select(2, pcall(U.CallStaticInt, 'java.lang.Integer', 'parseInt', 'x'))")
                  .find("java.lang.NumberFormatException"),
              std::string::npos);
    EXPECT_NE(Eval("select(2, pcall(U.CallJavaFunction, 'java.lang.String', 'length'))")
                  .find("currentActivity"),
              std::string::npos);
    // Scripts hold Java objects and classes too.
    Lua(R"(local list = Orrin.JavaObject('java.util.ArrayList')
           list:Call('add', 'x')
           sb = Orrin.JavaObject('java.lang.StringBuilder', 'Drake ')
           sb:Call('append', '🐉'))");
    EXPECT_EQ(Eval("sb:ToString()"), "Drake 🐉");
    EXPECT_EQ(Eval("tostring(Orrin.JavaClass('java.lang.Math') ~= nil)"), "true");
    EXPECT_EQ(Eval("ChannelKeys.GameObject .. ' ' .. ChannelKeys.CallbackMethod"),
              "gameObject callbackMethod");
    // A table key given twice as text sends nothing.
    EXPECT_NE(Eval("select(2, pcall(AFSDK.trackRichEvent, 'e', {[1] = 'a', ['1'] = 'b'}))")
                  .find("comes twice"),
              std::string::npos);
    EXPECT_NE(Eval("select(2, pcall(ChannelPlugins.InitVipCustomerService, {type = 'x'}))")
                  .find("\"type\""),
              std::string::npos);
    EXPECT_EQ(Eval("javaCalls()"),
              "ChannelPlugins.callPlugin(String "
              "{\"callbackMethod\":\"VipCustomerSystemCallback\",\"gameObject\":\"LuaSvrProxy\","
              "\"type\":\"VipCustomerServiceinit\"})");
}

}  // namespace
}  // namespace Dorva
