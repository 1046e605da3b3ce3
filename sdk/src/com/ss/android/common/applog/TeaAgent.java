package com.ss.android.common.applog;

import dorva.desktop.CallLog;

/** Desktop stand-in of the analytics agent: start-up, debug switch, user id. */
public final class TeaAgent {
    private TeaAgent() {}

    public static void init(TeaConfig config) {
        CallLog.Record("TeaAgent.init", "TeaConfig", config);
    }

    public static void setDebug(boolean debug) {
        CallLog.Record("TeaAgent.setDebug", "boolean", debug);
    }

    public static void setUserUniqueID(String id) {
        CallLog.Record("TeaAgent.setUserUniqueID", "String", id);
    }
}
