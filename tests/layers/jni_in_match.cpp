// Must not compile: the match scene cannot see JNI (only the bridge can).
#include "match/board_layer.h"
#include <jni.h>
