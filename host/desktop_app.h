// Starting the game on the desktop as a phone's host does: the start-up hook
// creates the application object; automation may send it straight into a match.
#pragma once
#include "options.h"

class AppDelegate;

namespace host {

// Sets the game settings a title and setup scene would set (play type, level, colours).
void applyMatchOptions(const Options& options);
// Runs the start-up hook and returns the application object it made.
AppDelegate& startApplication(const Options& options);

}  // namespace host
