package com.tavrin.parlo;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;

/** Desktop stand-in of the in-game chat SDK: it is started once with the application. */
public final class Parlo {
    private Parlo() {}

    public static void init(Object context, String deviceId) {
        CallLog.Record("Parlo.init", "Context,String", context, deviceId);
        if (Answers.GetBool("chat.fail", false)) {
            throw new IllegalStateException("chat service unavailable");
        }
    }
}
