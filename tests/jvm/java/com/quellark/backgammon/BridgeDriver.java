package com.quellark.backgammon;

// Test-only natives (libbridge_jvm_driver.so) that make the game's side call out
// and report its state, so the test can check both directions.
final class BridgeDriver {
    static native void callEveryHostMethod(String toast, String event);
    static native void callFromNativeThread();
    static native boolean callMissing();       // the unknown query's answer
    static native boolean consentOn();
    static native boolean consentProcessEnd();
    static native byte[] hostGreeting(int n);  // UTF-8 bytes of the answer
    // The terms helper through the native wrappers: "language package", after opening url.
    static native String agreeHelper(String url);
    static native int messageCount();
    static native byte[] takeMessage();        // null when the queue is empty
    // wins, losses, opponent wins, invite, language, then the six flags
    static native int[] state();
    static native String flag();
    static native int absorbedExceptions();
    static native void clearMessages();
    static native void resetState();
    // What the promotion helper's entries handed to the main thread, one "kind values;" each.
    static native String takePromotionEntries();

    // Called back from a native thread, through a class reference not cached at load.
    static void fromNative(int n) { Korvanthe.record("BridgeDriver.fromNative " + n); }
}
