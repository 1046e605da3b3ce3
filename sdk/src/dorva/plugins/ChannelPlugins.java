package dorva.plugins;

import dorva.desktop.CallLog;

/** Desktop stand-in of the channel SDK's plugin wrapper: one JSON text a call. */
public final class ChannelPlugins {
    private ChannelPlugins() {}

    public static void callPlugin(String json) {
        CallLog.Record("ChannelPlugins.callPlugin", "String", json);
    }
}
