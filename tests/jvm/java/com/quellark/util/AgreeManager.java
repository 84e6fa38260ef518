package com.quellark.util;

import java.util.ArrayList;
import java.util.List;

// Stands in for the host's terms-agreement helper: a Korean device with the
// game's package name; opened pages are recorded.
public final class AgreeManager {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized List<String> takeCalls() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    private static synchronized void record(String line) { calls.add(line); }

    public static String agm_getLanguage() { record("agm_getLanguage"); return "ko"; }
    public static String agm_getPackage() { record("agm_getPackage"); return "com.quellark.backgammon"; }
    public static void agm_openUrl(String url) { record("agm_openUrl " + url); }
}
