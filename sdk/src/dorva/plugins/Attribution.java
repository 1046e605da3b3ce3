package dorva.plugins;

import dorva.desktop.CallLog;
import java.util.HashMap;
import java.util.TreeMap;

/** Desktop stand-in of the install-attribution and event-tracking plugin. */
public final class Attribution {
    private Attribution() {}

    public static void initSDK(String devKey) {
        CallLog.Record("Attribution.initSDK", "String", Hidden(devKey));
    }

    public static void initSDK(String devKey, String callbackObject) {
        CallLog.Record("Attribution.initSDK", "String,String", Hidden(devKey), callbackObject);
    }

    public static void trackRichEvent(String eventName, HashMap<String, String> values) {
        CallLog.Record("Attribution.trackRichEvent", "String,HashMap", eventName,
                       new TreeMap<String, String>(values));
    }

    /** Every other operation: its name and its arguments as texts. */
    public static void call(String operation, String[] arguments) {
        boolean secret = operation.equals("setAttributionKey");
        CallLog.Record("Attribution." + operation, "String[]",
                       secret ? Hidden(String.join("", arguments)) : String.join("|", arguments));
    }

    /** A key as the record shows it: hidden, but telling a missing key from a given one. */
    private static String Hidden(String key) {
        return key == null || key.isEmpty() ? "(none)" : "***";
    }

    public static String getAttributionId() {
        CallLog.Record("Attribution.getAttributionId", "");
        return "attribution-desktop";
    }
}
