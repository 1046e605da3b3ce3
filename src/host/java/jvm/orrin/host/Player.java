package orrin.host;

/**
 * The host's face on the Java side: the running activity, the settings file of the desktop
 * stand-ins, and the way back into the host. Each running host defines its own copy of this
 * class, so two hosts in one process share none of its fields.
 */
public final class Player {
    /** The activity the game runs in, or null. */
    public static Object currentActivity;
    /** The settings file that the stand-ins answer from (may be empty). */
    public static String settingsPath = "";
    /** The game's folder and its writable folder. */
    public static String gameFolder = "";
    public static String dataFolder = "";

    private static final java.util.concurrent.atomic.AtomicInteger promised =
        new java.util.concurrent.atomic.AtomicInteger();

    private Player() {}

    /**
     * Announces a message that another thread will send with `Fulfil`. A host that steps its
     * frames by the clock waits for announced messages before each frame, so that a run goes
     * the same way every time.
     */
    public static void Promise() {
        promised.incrementAndGet();
    }

    /** Sends an announced message. */
    public static void Fulfil(String objectName, String methodName, String message) {
        try {
            post(objectName, methodName, message);
        } finally {
            promised.decrementAndGet();
        }
    }

    /** Messages announced and not yet sent. */
    public static int Promised() {
        return promised.get();
    }

    /**
     * Queues a text message for a method of the scene object of that name. Callable from any
     * thread; messages arrive on the host's main thread in the order they were sent.
     */
    public static void SendMessage(String objectName, String methodName, String message) {
        post(objectName, methodName, message);
    }

    private static native void post(String objectName, String methodName, String message);
}
