package com.quellark.backgammon;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// Stands in for the host activity: every static method the game calls records
// what it received, and the native entries the host calls are declared here.
public final class Korvanthe {
    private static final List<String> calls = new ArrayList<>();

    static synchronized void record(String line) { calls.add(line); }

    static synchronized List<String> takeCalls() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    static String bytes(byte[] b) {
        if (b == null) return "null";
        StringBuilder s = new StringBuilder("[");
        for (int i = 0; i < b.length; i++) {
            if (i > 0) s.append(',');
            s.append(b[i]);  // Java bytes are signed
        }
        return s.append(']').toString();
    }

    // --- native entries ---
    public static native void setCountryLang(byte[] country, byte[] language);
    public static native void setGooPlayMessage(byte[] message);
    public static native void setGooPlayOppScore(byte[] message, int opponentWins, int extra);
    public static native void setGooPlayCloudData(int wins, int losses, byte[] achievements);
    public static native void alarmExecute();

    // --- host methods ---
    public static void doRecommand() { record("doRecommand"); }
    public static void doGameCall(String pkg) { record("doGameCall " + pkg); }
    public static void doGooPlayLogin() { record("doGooPlayLogin"); }
    public static void doGooPlayLogout() { record("doGooPlayLogout"); }
    public static void doMultiPlayStart() { record("doMultiPlayStart"); }
    public static void doMultiPlayEnd() { record("doMultiPlayEnd"); }
    public static void doFirstSelect(int a, int b, int c, int d) { record("doFirstSelect " + a + " " + b + " " + c + " " + d); }
    public static void doDice(int a, int b, int c, int d) { record("doDice " + a + " " + b + " " + c + " " + d); }
    public static void doMove(byte[] data, int n) { record("doMove " + bytes(data) + " " + n); }
    public static void doPlayResult(int wins, int losses, byte[] flags) { record("doPlayResult " + wins + " " + losses + " " + bytes(flags)); }
    public static void doPlayRetry() { record("doPlayRetry"); }
    public static void doLeaderboards() { record("doLeaderboards"); }
    public static void doAchievement() { record("doAchievement"); }
    public static void doFacebookQuellark() { record("doFacebookQuellark"); }
    public static void doYoutubeQuellark() { record("doYoutubeQuellark"); }
    public static void doEtcLink() {
        record("doEtcLink");
        throw new IllegalStateException("a host method that fails");
    }
    public static void doInfo() { record("doInfo"); }
    public static void doToastMessage(String text) { record("doToastMessage " + text); }
    public static void doConnectTimeOut() { record("doConnectTimeOut"); }
    public static void doBannerAdView(int on) { record("doBannerAdView " + on); }
    public static void doMiddleAdView(int on) { record("doMiddleAdView " + on); }
    public static void doFullAdView() { record("doFullAdView"); }
    public static void doAlladOff() { record("doAlladOff"); }
    public static void doGooanalytics(String event) { record("doGooanalytics " + event); }
    public static void ump_showPrivacyOptions() { record("ump_showPrivacyOptions"); }
    public static void ump_consentRequest() { record("ump_consentRequest"); }
    public static boolean ump_getConsentOn() {
        record("ump_getConsentOn");
        throw new RuntimeException("consent platform unavailable");
    }
    public static boolean ump_getConsentProcessEnd() { record("ump_getConsentProcessEnd"); return true; }
    // Not a host method of the game: exercises a string result.
    public static String hostGreeting(int n) { record("hostGreeting " + n); return "안녕 Привет " + n + " \uD83C\uDFB2"; }
}
