package com.tavrin.lorvex.Util;

import dorva.desktop.CallLog;

/** Desktop stand-in of the id-keyed local notifications. */
public final class LocalNotificationManager {
    private LocalNotificationManager() {}

    public static void SetNotification(int id, long delayMs, String title, String message,
                                       String ticker, int sound, int vibrate, int lights,
                                       String bigIcon, String smallIcon, int color,
                                       String packageName) {
        CallLog.Record("LocalNotificationManager.SetNotification",
                       "int,long,String,String,String,int,int,int,String,String,int,String", id,
                       delayMs, title, message, ticker, sound, vibrate, lights, bigIcon, smallIcon,
                       color, packageName);
    }

    public static void SetRepeatingNotification(int id, long delayMs, String title,
                                                String message, String ticker, long intervalMs,
                                                int sound, int vibrate, int lights,
                                                String bigIcon, String smallIcon, int color,
                                                String packageName) {
        CallLog.Record("LocalNotificationManager.SetRepeatingNotification",
                       "int,long,String,String,String,long,int,int,int,String,String,int,String",
                       id, delayMs, title, message, ticker, intervalMs, sound, vibrate, lights,
                       bigIcon, smallIcon, color, packageName);
    }

    public static void CancelPendingNotification(int id) {
        CallLog.Record("LocalNotificationManager.CancelPendingNotification", "int", id);
    }

    public static void ClearShowingNotifications() {
        CallLog.Record("LocalNotificationManager.ClearShowingNotifications", "");
    }
}
