package dorva.plugins;

import dorva.desktop.CallLog;
import java.util.HashMap;
import java.util.TreeMap;

/** Desktop stand-in of the install-attribution and event-tracking plugin. */
public final class Attribution {
    private Attribution() {}

    public static void initSDK(String devKey) {
        CallLog.Record("Attribution.initSDK", "String", "***");
    }

    public static void initSDK(String devKey, String callbackObject) {
        CallLog.Record("Attribution.initSDK", "String,String", "***", callbackObject);
    }

    public static void trackRichEvent(String eventName, HashMap<String, String> values) {
        CallLog.Record("Attribution.trackRichEvent", "String,HashMap", eventName,
                       new TreeMap<String, String>(values));
    }

    /** Every other operation: its name and its arguments as texts. */
    public static void call(String operation, String[] arguments) {
        boolean secret = operation.equals("setAttributionKey");
        CallLog.Record("Attribution." + operation, "String[]",
                       secret ? "***" : String.join("|", arguments));
    }

    public static String getAttributionId() {
        CallLog.Record("Attribution.getAttributionId", "");
        return "attribution-desktop";
    }
}
