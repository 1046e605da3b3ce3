package com.tavrin.dorva;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;
import dorva.desktop.Replies;
import java.util.HashMap;

/** Desktop stand-in of the maker's SDK: accounts, servers, purchases, reports, settings. */
public final class DorvaSDK {
    private static int serverLists;
    private static String sdkLocation;
    private static String sdkLang;

    private DorvaSDK() {}

    public static void AnswerLogin() {
        String code = Answers.Get("login.errorCode", null);
        if (code != null) {
            Replies.Send("op", "LoginError", "retCode", Integer.parseInt(code.trim()), "retMsg",
                         Answers.Get("login.errorMessage", "login refused"));
            return;
        }
        Replies.Send("op", "LoginSuccess", "vqsso", Answers.Get("login.vqsso", "sso-desktop"),
                     "vqperson", Answers.Get("login.vqperson", "person-desktop"), "userName",
                     Answers.Get("login.userName", "player"), "userId",
                     Answers.Get("login.userId", "10001"), "channelUid",
                     Answers.Get("login.channelUid", "desktop"));
    }

    public static void LoginWithUUID() {
        CallLog.Record("DorvaSDK.LoginWithUUID", "");
        AnswerLogin();
    }

    public static void LoginWithPWD(String userName, String password) {
        CallLog.Record("DorvaSDK.LoginWithPWD", "String,String", userName, "***");
        AnswerLogin();
    }

    public static void Register(String userName, String password) {
        CallLog.Record("DorvaSDK.Register", "String,String", userName, "***");
        AnswerLogin();
    }

    public static void BindAccount(String userName, String newUserName, String newPassword) {
        CallLog.Record("DorvaSDK.BindAccount", "String,String,String", userName, newUserName, "***");
        AnswerLogin();
    }

    public static void SwitchAccount() {
        CallLog.Record("DorvaSDK.SwitchAccount", "");
        AnswerLogin();
    }

    public static void Logout() {
        CallLog.Record("DorvaSDK.Logout", "");
        Replies.Send("op", "Logout");
    }

    /** The first `servers.emptyFirst` answers carry no server; the others the list. */
    public static void GetServerList() {
        CallLog.Record("DorvaSDK.GetServerList", "");
        int asked = serverLists++;
        String servers = asked < Answers.GetInt("servers.emptyFirst", 0)
                             ? "{\"servers\":[]}"
                             : Answers.Get("servers.json", DefaultServers());
        Replies.Send("op", "GetServerList", "serverList", servers);
    }

    private static String DefaultServers() {
        StringBuilder out = new StringBuilder("{\"servers\":[");
        for (int i = 1; i <= 2; i++) {
            out.append(i > 1 ? "," : "")
                .append(Replies.Object("id", "" + i, "productId", "1", "regionId", "1",
                                       "runningStatus", "1", "onlineStatus", "1",
                                       "activitiesStatus", "0", "serverName", "Server " + i,
                                       "serverHost", "127.0.0.1", "serverPort", "" + (9000 + i),
                                       "serverDate", "2026-01-01", "serverStatus", "1",
                                       "serverUrl", "", "serverSort", "" + i, "unionServerId",
                                       "" + i, "inited", true, "initedtime", "0",
                                       "is_recommend", i == 1 ? 1 : 0));
        }
        return out.append("]}").toString();
    }

    public static void InitServer(String serverId) {
        CallLog.Record("DorvaSDK.InitServer", "String", serverId);
        Replies.Send("op", "InitServer", "serverId", serverId);
    }

    public static String GetOpenUUID() {
        CallLog.Record("DorvaSDK.GetOpenUUID", "");
        return Answers.Get("openUUID", "open-desktop");
    }

    public static boolean HasUserCenter() {
        CallLog.Record("DorvaSDK.HasUserCenter", "");
        return Answers.GetBool("userCenter", false);
    }

    public static boolean ShowUserCenter() {
        CallLog.Record("DorvaSDK.ShowUserCenter", "");
        return true;
    }

    /** Answers "PurchaseComplete" and "PurchaseSuccess", or "PurchaseError" when set so. */
    public static void Purchase(String productId, String itemName, int price, int appRate,
                                String partnersOrderId) {
        CallLog.Record("DorvaSDK.Purchase", "String,String,int,int,String", productId, itemName,
                       price, appRate, partnersOrderId);
        String code = Answers.Get("purchase.errorCode", null);
        if (code != null) {
            Replies.Send("op", "PurchaseError", "retCode", Integer.parseInt(code.trim()), "retMsg",
                         Answers.Get("purchase.errorMessage", "purchase refused"),
                         "partnersOrderId", partnersOrderId);
            return;
        }
        Replies.Send("op", "PurchaseComplete", "partnersOrderId", partnersOrderId);
        Replies.Send("op", "PurchaseSuccess", "money", price, "partnersOrderId", partnersOrderId,
                     "priceLocale", Answers.Get("purchase.priceLocale", "CNY"));
    }

    public static void SMSPay(String itemName, String itemCode, int price) {
        CallLog.Record("DorvaSDK.SMSPay", "String,String,int", itemName, itemCode, price);
        Replies.Send("op", "SMSPaySuccess", "itemCode", itemCode, "channel", "desktop");
    }

    public static void SubmitRoleInfo(String phaseName, String roleId, String roleName,
                                      String roleLevel, long roleCTime, HashMap data) {
        CallLog.Record("DorvaSDK.SubmitRoleInfo", "String,String,String,String,long,HashMap",
                       phaseName, roleId, roleName, roleLevel, roleCTime,
                       new java.util.TreeMap<Object, Object>(data));
    }

    public static void OpenURL(String url) {
        CallLog.Record("DorvaSDK.OpenURL", "String", url);
        Replies.Send("op", "CloseWebView");
    }

    public static void SetRemoteMessageEnabled(boolean enabled) {
        CallLog.Record("DorvaSDK.SetRemoteMessageEnabled", "boolean", enabled);
    }

    public static String GetSystemLocation() {
        CallLog.Record("DorvaSDK.GetSystemLocation", "");
        return Answers.Get("systemLocation", "CN");
    }

    public static String GetSDKLocation() {
        CallLog.Record("DorvaSDK.GetSDKLocation", "");
        return sdkLocation != null ? sdkLocation : Answers.Get("sdkLocation", "CN");
    }

    public static String GetSystemLang() {
        CallLog.Record("DorvaSDK.GetSystemLang", "");
        return Answers.Get("systemLang", "zh");
    }

    public static String GetSDKLang() {
        CallLog.Record("DorvaSDK.GetSDKLang", "");
        return sdkLang != null ? sdkLang : Answers.Get("sdkLang", "zh");
    }

    public static String GetChannelName() {
        CallLog.Record("DorvaSDK.GetChannelName", "");
        return Answers.Get("channelName", "desktop");
    }

    public static void SetSDKLocation(String location) {
        CallLog.Record("DorvaSDK.SetSDKLocation", "String", location);
        sdkLocation = location;
    }

    public static void SetSDKLang(String lang) {
        CallLog.Record("DorvaSDK.SetSDKLang", "String", lang);
        sdkLang = lang;
    }

    public static int GetIndulgeTime() {
        CallLog.Record("DorvaSDK.GetIndulgeTime", "");
        return Answers.GetInt("indulgeTime", 0);
    }

    public static boolean HasSimCard() {
        CallLog.Record("DorvaSDK.HasSimCard", "");
        return Answers.GetBool("simCard", false);
    }

    public static int GetSimCardType() {
        CallLog.Record("DorvaSDK.GetSimCardType", "");
        return Answers.GetInt("simCardType", 0);
    }

    /** The exit dialog: confirmed (the default) it answers "OnApplicationExit". */
    public static void Exit(String title, String message, String txtOk, String txtCancel,
                            boolean useCustomExitUI) {
        CallLog.Record("DorvaSDK.Exit", "String,String,String,String,boolean", title, message,
                       txtOk, txtCancel, useCustomExitUI);
        if (Answers.GetBool("exit.confirm", true)) {
            Replies.Send("op", "OnApplicationExit");
        }
    }
}
