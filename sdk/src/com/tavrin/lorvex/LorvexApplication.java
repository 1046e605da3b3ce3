package com.tavrin.lorvex;

/** Desktop stand-in of the application context that the activity belongs to. */
public final class LorvexApplication {
    static final LorvexApplication instance = new LorvexApplication();

    private LorvexApplication() {}

    @Override
    public String toString() {
        return "LorvexApplication";
    }
}
