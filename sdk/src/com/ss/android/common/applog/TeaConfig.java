package com.ss.android.common.applog;

/** What the analytics stand-in was configured with. */
public final class TeaConfig {
    final String appName;
    final String channel;
    final int aid;

    TeaConfig(String appName, String channel, int aid) {
        this.appName = appName;
        this.channel = channel;
        this.aid = aid;
    }

    @Override
    public String toString() {
        return "TeaConfig{" + appName + ", " + channel + ", " + aid + "}";
    }
}
