package dorva.plugins;

import dorva.desktop.CallLog;
import dorva.desktop.Replies;

/**
 * Desktop stand-in of the customer-service plugin: it becomes ready a little after its start,
 * from a thread of its own, and then tells the receiver; opening its page is only recorded.
 */
public final class CustomerService {
    private static volatile boolean ready;

    private CustomerService() {}

    public static void init(String appId, String receiver, String method) {
        CallLog.Record("CustomerService.init", "String,String,String", appId, receiver, method);
        Replies.SendTo(receiver, method, Replies.Object("appId", appId, "code", 0),
                       () -> ready = true);
    }

    public static void open(String json) {
        CallLog.Record("CustomerService.open", "String", json);
    }

    public static boolean isReady() {
        CallLog.Record("CustomerService.isReady", "");
        return ready;
    }
}
