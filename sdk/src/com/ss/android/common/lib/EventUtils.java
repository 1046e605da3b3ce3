package com.ss.android.common.lib;

import dorva.desktop.CallLog;

/** Desktop stand-in of the analytics predefined events. */
public final class EventUtils {
    private EventUtils() {}

    public static void setRegister(String method, boolean success) {
        CallLog.Record("EventUtils.setRegister", "String,boolean", method, success);
    }

    public static void setLogin(String channel, boolean success) {
        CallLog.Record("EventUtils.setLogin", "String,boolean", channel, success);
    }

    public static void setAccessAcount(String name, boolean success) {
        CallLog.Record("EventUtils.setAccessAcount", "String,boolean", name, success);
    }

    public static void setUpdateLevel(int level) {
        CallLog.Record("EventUtils.setUpdateLevel", "int", level);
    }

    public static void setPurchase(String contentType, String contentName, String contentId,
                                   int contentNum, String paymentChannel, String currency,
                                   boolean isSuccess, int currencyAmount) {
        CallLog.Record("EventUtils.setPurchase", "String,String,String,int,String,String,boolean,int",
                       contentType, contentName, contentId, contentNum, paymentChannel, currency,
                       isSuccess, currencyAmount);
    }
}
