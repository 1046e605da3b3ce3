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

    private Player() {}

    /**
     * Queues a text message for a method of the scene object of that name. Callable from any
     * thread; messages arrive on the host's main thread in the order they were sent.
     */
    public static void SendMessage(String objectName, String methodName, String message) {
        post(objectName, methodName, message);
    }

    private static native void post(String objectName, String methodName, String message);
}
