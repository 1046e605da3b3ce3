package com.tavrin.lorvex;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;

/** Desktop stand-in of the helper library's device queries and actions. */
public final class LorvexUtil {
    private static int brightness = 128;
    private static boolean autoBrightness;

    private LorvexUtil() {}

    public static String GetWifiName(Object activity) {
        CallLog.Record("LorvexUtil.GetWifiName", "Activity", Name(activity));
        return Answers.Get("device.wifiName", "desktop-wifi");
    }

    public static String GetAppName(Object activity) {
        CallLog.Record("LorvexUtil.GetAppName", "Activity", Name(activity));
        return Answers.Get("device.appName", "Dorva");
    }

    public static String GetSystemModel() {
        CallLog.Record("LorvexUtil.GetSystemModel", "");
        return Answers.Get("device.model", "Desktop");
    }

    public static String GetDeviceBrand() {
        CallLog.Record("LorvexUtil.GetDeviceBrand", "");
        return Answers.Get("device.brand", "Dorva");
    }

    public static String GetIMEI(Object activity) {
        CallLog.Record("LorvexUtil.GetIMEI", "Activity", Name(activity));
        return Answers.Get("device.imei", "000000000000000");
    }

    public static int GetWIFISignalStrength(Object activity) {
        CallLog.Record("LorvexUtil.GetWIFISignalStrength", "Activity", Name(activity));
        return Answers.GetInt("device.wifiSignal", 4);
    }

    public static int GetTeleSignalStrength(Object activity) {
        CallLog.Record("LorvexUtil.GetTeleSignalStrength", "Activity", Name(activity));
        return Answers.GetInt("device.teleSignal", 0);
    }

    public static boolean IsWIFI(Object activity) {
        CallLog.Record("LorvexUtil.IsWIFI", "Activity", Name(activity));
        return Answers.GetBool("device.wifi", true);
    }

    public static int getScreenBrightness() {
        CallLog.Record("LorvexUtil.getScreenBrightness", "");
        return brightness;
    }

    public static boolean setScreenBrightness(String value) {
        CallLog.Record("LorvexUtil.setScreenBrightness", "String", value);
        try {
            brightness = Math.round(Float.parseFloat(value) * 255);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    public static boolean startAutoBrightness() {
        CallLog.Record("LorvexUtil.startAutoBrightness", "");
        autoBrightness = true;
        return true;
    }

    public static boolean stopAutoBrightness() {
        CallLog.Record("LorvexUtil.stopAutoBrightness", "");
        autoBrightness = false;
        return true;
    }

    public static boolean isAutoBrightness() {
        CallLog.Record("LorvexUtil.isAutoBrightness", "");
        return autoBrightness;
    }

    public static void ExitGame() {
        CallLog.Record("LorvexUtil.ExitGame", "");
    }

    public static String getCpuName() {
        CallLog.Record("LorvexUtil.getCpuName", "");
        return Answers.Get("device.cpu", System.getProperty("os.arch"));
    }

    public static boolean GotoAPPRating(Object activity, String marketPackageName) {
        CallLog.Record("LorvexUtil.GotoAPPRating", "Activity,String", Name(activity),
                       marketPackageName);
        return true;
    }

    public static void SendVerifyCodeWithPhoneNumber(String phoneNumber) {
        CallLog.Record("LorvexUtil.SendVerifyCodeWithPhoneNumber", "String", phoneNumber);
    }

    public static void BindPhoneWithPhoneNumber(String phoneNumber, String verifyCode) {
        CallLog.Record("LorvexUtil.BindPhoneWithPhoneNumber", "String,String", phoneNumber, "***");
    }

    public static boolean IsNeedBindPhone() {
        CallLog.Record("LorvexUtil.IsNeedBindPhone", "");
        return Answers.GetBool("device.needBindPhone", false);
    }

    static String Name(Object activity) {
        return activity == null ? "null" : activity.getClass().getSimpleName();
    }
}
