// Must compile: the same set-up as the two probes beside it, with only the match's own headers.
#include "match/board_layer.h"
