package dorva.desktop;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.Properties;
import orrin.host.Player;

/** The settings file the stand-ins answer from: Java properties, UTF-8, read once. */
public final class Answers {
    private static Properties settings;

    private Answers() {}

    private static synchronized Properties Settings() {
        if (settings == null) {
            settings = new Properties();
            String path = Player.settingsPath;
            if (path != null && !path.isEmpty() && new java.io.File(path).isFile()) {
                try (InputStreamReader in =
                        new InputStreamReader(new FileInputStream(path), StandardCharsets.UTF_8)) {
                    settings.load(in);
                } catch (IOException e) {
                    System.err.println("stand-in settings " + path + ": " + e.getMessage());
                }
            }
        }
        return settings;
    }

    /** The setting, or `fallback` when the file has none. */
    public static String Get(String key, String fallback) {
        return Settings().getProperty(key, fallback);
    }

    public static int GetInt(String key, int fallback) {
        String text = Get(key, null);
        try {
            return text == null ? fallback : Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public static boolean GetBool(String key, boolean fallback) {
        String text = Get(key, null);
        return text == null ? fallback : Boolean.parseBoolean(text.trim());
    }
}
