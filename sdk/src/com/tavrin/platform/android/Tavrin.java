package com.tavrin.platform.android;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;

/** Desktop stand-in of the maker's account class. */
public final class Tavrin {
    private Tavrin() {}

    public static String getUname() {
        CallLog.Record("Tavrin.getUname", "");
        return Answers.Get("login.userName", "player");
    }
}
