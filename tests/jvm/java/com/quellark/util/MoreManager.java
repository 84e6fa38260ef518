package com.quellark.util;

// Stands in for the host's promotion helper: its two native entries, as the
// host calls them (an installed package, then the catalogue's settings).
public final class MoreManager {
    public native void NativeInstallPackage(String packageName);
    public native void NativeMoreSet(String platformKey, String imageType, String country, String ownKey,
                                     String unused, int screen, int suppressFirst);
}
