package dorva.desktop;

import java.util.ArrayList;
import java.util.List;

/**
 * Every call the stand-ins receive, with the Java type of each argument:
 * "DorvaSDK.Purchase(String p1, String Gems, int 60, int 10, String o-1)".
 */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    /** Notes a call; `types` lists the parameter types, comma-separated, in order. */
    public static void Record(String method, String types, Object... values) {
        StringBuilder line = new StringBuilder(method).append('(');
        String[] names = types.isEmpty() ? new String[0] : types.split(",");
        for (int i = 0; i < names.length; i++) {
            if (i > 0) {
                line.append(", ");
            }
            Object value = i < values.length ? values[i] : null;
            line.append(names[i]).append(' ').append(value == null ? "null" : value.toString());
        }
        line.append(')');
        synchronized (calls) {
            calls.add(line.toString());
        }
        if (Answers.GetBool("log.calls", false)) {
            System.out.println("java: " + line);
        }
    }

    /** The calls so far, one a line, and forgets them. */
    public static String Take() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    public static int Count() {
        synchronized (calls) {
            return calls.size();
        }
    }
}
