package com.ss.android.common.applog;

import dorva.desktop.CallLog;

/** Desktop stand-in of the analytics configuration builder. */
public final class TeaConfigBuilder {
    private String appName;
    private String channel;
    private int aid;

    private TeaConfigBuilder() {}

    public static TeaConfigBuilder create(Object activity) {
        CallLog.Record("TeaConfigBuilder.create", "Activity",
                       activity == null ? "null" : activity.getClass().getSimpleName());
        return new TeaConfigBuilder();
    }

    public TeaConfigBuilder setAppName(String appName) {
        CallLog.Record("TeaConfigBuilder.setAppName", "String", appName);
        this.appName = appName;
        return this;
    }

    public TeaConfigBuilder setChannel(String channel) {
        CallLog.Record("TeaConfigBuilder.setChannel", "String", channel);
        this.channel = channel;
        return this;
    }

    public TeaConfigBuilder setAid(int aid) {
        CallLog.Record("TeaConfigBuilder.setAid", "int", aid);
        this.aid = aid;
        return this;
    }

    public TeaConfig createTeaConfig() {
        CallLog.Record("TeaConfigBuilder.createTeaConfig", "");
        return new TeaConfig(appName, channel, aid);
    }
}
