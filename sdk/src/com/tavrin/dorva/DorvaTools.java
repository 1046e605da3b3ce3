package com.tavrin.dorva;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;
import orrin.host.Player;

/** Desktop stand-in of the maker's tools: package data, folders, clipboard, notifications. */
public final class DorvaTools {
    private static String clipboard = "";

    private DorvaTools() {}

    public static String GetPackageName() {
        CallLog.Record("DorvaTools.GetPackageName", "");
        return Answers.Get("package.name", "com.dorva.game");
    }

    public static String GetPackageVersion() {
        CallLog.Record("DorvaTools.GetPackageVersion", "");
        return Answers.Get("package.version", "1.0");
    }

    public static String GetPackagePath() {
        CallLog.Record("DorvaTools.GetPackagePath", "");
        return Player.gameFolder;
    }

    public static String GetPackageSignature() {
        CallLog.Record("DorvaTools.GetPackageSignature", "");
        return Answers.Get("package.signature", "");
    }

    /** The manifest meta-data "meta.NAME" of the settings, or null. */
    public static String GetPackageMetaData(String name) {
        CallLog.Record("DorvaTools.GetPackageMetaData", "String", name);
        return Answers.Get("meta." + name, null);
    }

    public static String GetPersistentDataPath() {
        CallLog.Record("DorvaTools.GetPersistentDataPath", "");
        return Player.dataFolder;
    }

    public static String GetInternalDataPath() {
        CallLog.Record("DorvaTools.GetInternalDataPath", "");
        return Player.dataFolder;
    }

    public static String GetObbPath() {
        CallLog.Record("DorvaTools.GetObbPath", "");
        return Answers.Get("obbPath", "");
    }

    public static void SetClipboardData(String data) {
        CallLog.Record("DorvaTools.SetClipboardData", "String", data);
        clipboard = data;
    }

    public static String GetClipboardData() {
        return clipboard;
    }

    public static void LogHandledException(String reason, String stack) {
        CallLog.Record("DorvaTools.LogHandledException", "String,String", reason, stack);
    }

    public static void AddLocalNotification(int type, String content, long deltaSeconds,
                                            long intervalSeconds) {
        CallLog.Record("DorvaTools.AddLocalNotification", "int,String,long,long", type, content,
                       deltaSeconds, intervalSeconds);
    }

    public static void RemoveLocalNotification(int type) {
        CallLog.Record("DorvaTools.RemoveLocalNotification", "int", type);
    }
}
