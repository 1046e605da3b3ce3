package orrin.test;

import java.util.ArrayList;
import java.util.List;
import orrin.host.Player;

/** What the bridge's tests call: overloads by width, fields, failures and senders. */
public class Probe {
    public static int counter;
    public static String label = "start";
    public String name;
    public long total;

    public Probe() { this.name = "default"; }
    public Probe(String name) { this.name = name; }

    public static String Width(int v) { return "int " + v; }
    public static String Width(long v) { return "long " + v; }
    public static String Width(float v) { return "float " + v; }
    public static String Width(double v) { return "double " + v; }
    public static String Width(boolean v) { return "boolean " + v; }
    public static String Width(String v) { return "String " + v; }
    public static String Boxed(Object v) { return v == null ? "null" : v.getClass().getName() + " " + v; }
    public static String Pair(long a, String b) { return "long,String " + a + " " + b; }
    public static String Pair(double a, String b) { return "double,String " + a + " " + b; }
    public static int Units(String s) { return s == null ? -1 : s.length(); }
    public static String Echo(String s) { return s; }
    public static void Touch(String s) { counter++; }
    public static String Join(String[] parts) { return parts == null ? "null" : String.join("+", parts); }
    public static void Fail(String why) { throw new IllegalStateException(why); }

    public String Greet(String whom) { return name + " greets " + whom; }
    public long Add(long v) { total += v; return total; }
    public Probe Self() { return this; }
    public static String NameOf(Probe p) { return p.name; }

    /** Sends `count` numbered messages from `threads` threads; each thread's stay in order. */
    public static void Send(final String object, final int threads, final int count) {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            final int thread = t;
            Thread sender = new Thread(() -> {
                for (int i = 0; i < count; i++) {
                    Player.SendMessage(object, "OnProbe", thread + ":" + i);
                }
            });
            sender.start();
            started.add(sender);
        }
        for (Thread sender : started) {
            try {
                sender.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }
}
