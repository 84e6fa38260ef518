package com.quellark.backgammon;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// Drives the native bridge from a real JVM. Exits non-zero on the first failed check.
public final class JvmBridgeTest {
    private static int failures = 0;

    static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAILED: " + what);
        }
    }

    static void checkEq(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected <" + expected + "> got <" + actual + ">");
    }

    static byte[] utf8(String s) { return s.getBytes(StandardCharsets.UTF_8); }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("backgammon_jni");
        System.loadLibrary("bridge_jvm_driver");
        hostClassesOnlyInTheirOwnLoader();
        outboundCalls();
        nativeThreadCalls();
        missingMethods();
        termsHelper();
        promotionHelper();
        languageAndCountry();
        inboundEdgeCases();
        concurrentProducers();
        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("jvm bridge: all checks passed");
    }

    static void outboundCalls() {
        BridgeDriver.resetState();
        String korean = "잠시만 기다려주세요.";
        String russian = "Пожалуйста, подождите";
        int before = BridgeDriver.absorbedExceptions();
        BridgeDriver.callEveryHostMethod(korean, russian);
        List<String> expected = Arrays.asList(
            "doRecommand", "doGameCall com.quellark.backgammon", "doGooPlayLogin", "doGooPlayLogout",
            "doMultiPlayStart", "doMultiPlayEnd", "doFirstSelect 5 1 0 0", "doDice -1 6 -128 127",
            "doMove [7,6,100,0,0,0,0,0] 8", "doMove [101] 1", "doPlayResult 12 3 [1,0,1,0,0,-1]",
            "doPlayRetry", "doLeaderboards", "doAchievement", "doFacebookQuellark", "doYoutubeQuellark",
            "doEtcLink", "doInfo", "doToastMessage " + korean, "doConnectTimeOut", "doBannerAdView 1",
            "doBannerAdView 0", "doMiddleAdView 1", "doMiddleAdView 0", "doFullAdView", "doAlladOff",
            "doGooanalytics " + russian, "ump_showPrivacyOptions", "ump_consentRequest");
        checkEq(expected, Korvanthe.takeCalls(), "every outbound call in order");
        // doEtcLink threw: the process is still here, and later calls still arrive.
        checkEq(before + 1, BridgeDriver.absorbedExceptions(), "exceptions absorbed");
        check(!BridgeDriver.consentOn(), "a query that throws answers false");
        check(BridgeDriver.consentProcessEnd(), "a query answers the host's true");
        checkEq(Arrays.asList("ump_getConsentOn", "ump_getConsentProcessEnd"), Korvanthe.takeCalls(), "queries");
        checkEq("안녕 Привет 7 \uD83C\uDFB2", new String(BridgeDriver.hostGreeting(7), StandardCharsets.UTF_8),
                "string result, including a character outside the BMP");
        Korvanthe.takeCalls();
    }

    static void nativeThreadCalls() {
        int before = BridgeDriver.absorbedExceptions();
        BridgeDriver.callFromNativeThread();
        List<String> calls = Korvanthe.takeCalls();
        checkEq(504, calls.size(), "calls from a native thread");
        checkEq(Arrays.asList("doDice 1 2 3 4", "doToastMessage 한국어 русский", "doEtcLink",
                              "BridgeDriver.fromNative 3"),
                calls.subList(0, Math.min(4, calls.size())), "calls from a thread the JVM did not start");
        String last = calls.isEmpty() ? "" : calls.get(calls.size() - 1);
        checkEq("doMove [7,6,0,0,0,0,0,0] 8", last, "the last of many calls");
        checkEq(before + 1, BridgeDriver.absorbedExceptions(), "an exception on a native thread absorbed");
    }

    static void missingMethods() {
        int before = BridgeDriver.absorbedExceptions();
        check(!BridgeDriver.callMissing(), "a query the host does not have answers false");
        checkEq(Arrays.asList(), Korvanthe.takeCalls(), "calls that find no method reach nothing");
        checkEq(before, BridgeDriver.absorbedExceptions(), "a missing method is no host failure");
    }

    // The host's classes must be out of the system class loader's sight, as on a
    // phone, so that a lookup from a native thread through it would fail.
    // The helper class is another host class than the activity, found the same way.
    static void termsHelper() {
        String url = "https://policy.example.org/terms?game=com.quellark.backgammon&lang=ko&os=aos";
        checkEq("ko com.quellark.backgammon", BridgeDriver.agreeHelper(url), "language and package from the helper");
        checkEq(Arrays.asList("agm_openUrl " + url, "agm_getLanguage", "agm_getPackage"),
                com.quellark.util.AgreeManager.takeCalls(), "helper calls in order");
    }

    static void promotionHelper() {
        com.quellark.util.MoreManager helper = new com.quellark.util.MoreManager();
        helper.NativeInstallPackage("com.quellark.checkers");
        helper.NativeInstallPackage(null);
        helper.NativeMoreSet("AOS_PACKAGE", "webp", null, "com.quellark.backgammon", "", 1, 0);
        helper.NativeMoreSet("AOS_PACKAGE", "webp", "KR", null, "", 0, 0);
        helper.NativeMoreSet("AOS_PACKAGE", "webp", "KR", "com.quellark.backgammon", null, 0, 0);
        helper.NativeMoreSet("iOS_APPID", "png", "한국", "com.quellark.backgammon", "x", 0, 1);
        checkEq("installed com.quellark.checkers;set AOS_PACKAGE webp [] com.quellark.backgammon 1 0;"
                    + "set iOS_APPID png [한국] com.quellark.backgammon 0 1;",
                BridgeDriver.takePromotionEntries(), "promotion entries copied, nulls checked");
    }

    static void hostClassesOnlyInTheirOwnLoader() {
        try {
            Class.forName("com.quellark.backgammon.Korvanthe", false, ClassLoader.getSystemClassLoader());
            check(false, "the host class is visible to the system class loader (run through BridgeTestLauncher)");
        } catch (ClassNotFoundException expected) {
        }
    }

    static void languageAndCountry() {
        String[][] cases = {  // language, country, expected code, expected flag (starting from "KR")
            {"zh", "TW", "3", "TW"}, {"en", "US", "1", "US"}, {"it", "IT", "1", "IT"},
            {"", "", "1", "KR"}, {"kor", "KOR", "0", "KOR"}, {"kore", "USAX", "1", "KR"},
            {"ru", "../", "5", "KR"}, {"de", "1A", "8", "KR"},
        };
        for (String[] c : cases) {
            Korvanthe.setCountryLang(utf8("KR"), utf8("ko"));
            Korvanthe.setGooPlayMessage(new byte[16]);
            Korvanthe.setCountryLang(utf8(c[1]), utf8(c[0]));
            int[] s = BridgeDriver.state();
            checkEq(Integer.parseInt(c[2]), s[4], "language code for '" + c[0] + "'");
            checkEq(c[3], BridgeDriver.flag(), "flag for '" + c[1] + "'");
            checkEq(0, BridgeDriver.messageCount(), "setting the language empties the queue");
        }
        Korvanthe.setCountryLang(null, null);
        checkEq(1, BridgeDriver.state()[4], "null arrays give English");
    }

    static void inboundEdgeCases() {
        BridgeDriver.resetState();
        BridgeDriver.clearMessages();
        Korvanthe.setGooPlayMessage(null);
        Korvanthe.setGooPlayOppScore(null, 9, 0);
        Korvanthe.setGooPlayCloudData(9, 9, null);
        checkEq(0, BridgeDriver.messageCount(), "null arrays queue nothing");
        int[] s = BridgeDriver.state();
        check(s[0] == 0 && s[1] == 0 && s[2] == 0, "null arrays set nothing: " + Arrays.toString(s));

        Korvanthe.setGooPlayMessage(new byte[] {109, 7, 6});
        byte[] longMsg = new byte[20];
        for (int i = 0; i < 20; i++) longMsg[i] = (byte) (i - 10);
        Korvanthe.setGooPlayOppScore(longMsg, 42, 1);
        Korvanthe.setGooPlayMessage(new byte[0]);
        checkEq(3, BridgeDriver.messageCount(), "three messages queued");
        byte[] shortPadded = new byte[16];
        shortPadded[0] = 109; shortPadded[1] = 7; shortPadded[2] = 6;
        check(Arrays.equals(shortPadded, BridgeDriver.takeMessage()), "a short message is zero-filled");
        check(Arrays.equals(Arrays.copyOf(longMsg, 16), BridgeDriver.takeMessage()), "a long message keeps 16 bytes");
        checkEq(42, BridgeDriver.state()[2], "opponent wins");
        check(Arrays.equals(new byte[16], BridgeDriver.takeMessage()), "an empty array is an all-zero message");
        check(BridgeDriver.takeMessage() == null, "queue empty");

        Korvanthe.setGooPlayCloudData(10, 4, new byte[] {1, 1});
        s = BridgeDriver.state();
        checkEq("[10, 4, 42, 0, 1, 1, 1, 0, 0, 0, 0]", Arrays.toString(s), "cloud data with a short array");
        Korvanthe.setGooPlayCloudData(11, 5, new byte[] {1, 1, 1, 1, 1, 1, 1, 1});
        Korvanthe.alarmExecute();
        s = BridgeDriver.state();
        checkEq("[11, 5, 42, 1, 1, 1, 1, 1, 1, 1, 1]", Arrays.toString(s), "cloud data with a long array, invite");
    }

    static void concurrentProducers() throws InterruptedException {
        BridgeDriver.clearMessages();
        final int producers = 4;
        final int each = 500;
        List<Thread> threads = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final int id = p + 1;
            Thread t = new Thread(() -> {
                for (int n = 0; n < each; n++) {
                    byte[] msg = {(byte) id, (byte) (n & 0x7F), (byte) (n >> 7)};  // short: zero-filled
                    if (n % 2 == 0) Korvanthe.setGooPlayMessage(msg);
                    else Korvanthe.setGooPlayOppScore(msg, n, 0);
                    Korvanthe.setGooPlayMessage(null);
                    Korvanthe.setGooPlayCloudData(n, n, new byte[] {1});
                    Korvanthe.alarmExecute();
                }
            });
            threads.add(t);
            t.start();
        }
        int[] next = new int[producers];
        int taken = 0;
        long deadline = System.nanoTime() + 60_000_000_000L;
        while (taken < producers * each && System.nanoTime() < deadline) {
            byte[] m = BridgeDriver.takeMessage();
            if (m == null) { Thread.yield(); continue; }
            int p = m[0] - 1;
            int n = m[1] | (m[2] << 7);
            if (p < 0 || p >= producers || n != next[p]) {
                check(false, "message out of order: producer " + p + " n " + n);
                break;
            }
            next[p]++;
            taken++;
        }
        for (Thread t : threads) t.join();
        checkEq(producers * each, taken, "every message taken once");
        checkEq(0, BridgeDriver.messageCount(), "queue empty at the end");
    }
}
