package dorva.desktop;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import orrin.host.Player;

/**
 * Answers sent later, from a thread of their own, as the real SDK does: JSON texts to the SDK
 * message object. Answers keep the order of the requests.
 */
public final class Replies {
    private static final ExecutorService sender = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "sdk-replies");
        thread.setDaemon(true);
        return thread;
    });

    private Replies() {}

    /** Sends the JSON object made of key and value pairs (values: String, Number, Boolean). */
    public static void Send(Object... pairs) {
        final String message = Object(pairs);
        final int delay = Answers.GetInt("reply.delayMs", 5);
        Player.Promise();
        sender.execute(() -> {
            try {
                TimeUnit.MILLISECONDS.sleep(delay);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            Player.Fulfil("DorvaSDK", "OnMessageReceived", message);
        });
    }

    /** Sends `message` to a method of another scene object, in order with the SDK's answers. */
    public static void SendTo(final String objectName, final String methodName,
                              final String message, final Runnable before) {
        final int delay = Answers.GetInt("reply.delayMs", 5);
        Player.Promise();
        sender.execute(() -> {
            try {
                TimeUnit.MILLISECONDS.sleep(delay);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            if (before != null) {
                before.run();
            }
            Player.Fulfil(objectName, methodName, message);
        });
    }

    /** Waits until every answer queued so far has been handed to the host. */
    public static void Drain() {
        try {
            sender.submit(() -> {}).get();
        } catch (Exception e) {
            Thread.currentThread().interrupt();
        }
    }

    public static String Object(Object... pairs) {
        StringBuilder out = new StringBuilder("{");
        for (int i = 0; i + 1 < pairs.length; i += 2) {
            if (i > 0) {
                out.append(',');
            }
            out.append(Quote(pairs[i].toString())).append(':');
            Object value = pairs[i + 1];
            if (value == null) {
                out.append("null");
            } else if (value instanceof Number || value instanceof Boolean) {
                out.append(value);
            } else {
                out.append(Quote(value.toString()));
            }
        }
        return out.append('}').toString();
    }

    public static String Quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default:
                    if (c < 0x20) {
                        out.append(String.format("\\u%04x", (int) c));
                    } else {
                        out.append(c);
                    }
            }
        }
        return out.append('"').toString();
    }
}
