#include "match_fixture.h"
