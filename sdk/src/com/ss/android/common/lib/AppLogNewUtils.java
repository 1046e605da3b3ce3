package com.ss.android.common.lib;

import dorva.desktop.CallLog;
import org.json.JSONObject;

/** Desktop stand-in of the analytics custom events. */
public final class AppLogNewUtils {
    private AppLogNewUtils() {}

    public static void onEventV3(String key, JSONObject params) {
        CallLog.Record("AppLogNewUtils.onEventV3", "String,JSONObject", key, params);
    }
}
