// The JNI side of the host boundary (only src/bridge knows JNI).
#pragma once
#include <jni.h>

namespace bg::jni {

// Called from JNI_OnLoad on the loading thread: caches the host classes (a
// native thread's FindClass would search the system class loader, not the
// host's) and routes host calls through this VM.
void install(JavaVM* vm, JNIEnv* env);
void uninstall(JNIEnv* env);

// The calling thread's environment, attaching the thread when it is not
// attached (it is detached again when the thread ends). Null without a VM.
JNIEnv* currentEnv();

// Clears a pending exception thrown by host code, printing it to stderr and
// counting it; true when there was one.
bool absorbException(JNIEnv* env);
// Clears an expected exception (a class or method the host does not have) quietly.
bool clearException(JNIEnv* env);
// How many exceptions were absorbed since load.
int absorbedExceptions();

}  // namespace bg::jni
