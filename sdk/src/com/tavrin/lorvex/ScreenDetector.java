package com.tavrin.lorvex;

import dorva.desktop.Answers;
import dorva.desktop.CallLog;

/** Desktop stand-in of the display-notch queries. */
public final class ScreenDetector {
    private ScreenDetector() {}

    public static boolean HasNotch(Object activity) {
        CallLog.Record("ScreenDetector.HasNotch", "Activity", LorvexUtil.Name(activity));
        return Answers.GetBool("notch", false);
    }

    public static boolean IsNotchSwitchOpen(Object activity) {
        CallLog.Record("ScreenDetector.IsNotchSwitchOpen", "Activity", LorvexUtil.Name(activity));
        return Answers.GetBool("notch.switchOpen", true);
    }

    public static boolean HasNotchInHuawei(Object activity) {
        CallLog.Record("ScreenDetector.HasNotchInHuawei", "Activity", LorvexUtil.Name(activity));
        return false;
    }

    public static boolean HasNotchInXiaomi(Object activity) {
        CallLog.Record("ScreenDetector.HasNotchInXiaomi", "Activity", LorvexUtil.Name(activity));
        return false;
    }

    public static int GetNotchHeight(Object activity) {
        CallLog.Record("ScreenDetector.GetNotchHeight", "Activity", LorvexUtil.Name(activity));
        return Answers.GetInt("notch.height", 0);
    }
}
