#include "demo_player.h"

namespace host {

bool startDemo(int) { return false; }
void demoFrame() {}
bool demoFinished() { return true; }

}  // namespace host
