// Must not compile: the match scene cannot see SDL (only platform/backend can).
#include "match/board_layer.h"
#include <SDL.h>
