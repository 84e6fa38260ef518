// What every match-scene test stands on: a private writable folder, the
// settings a fresh install has, an off-screen director (drawing nothing
// unless pictures are wanted) and recorded host calls. The input and
// picture helpers are the ones both the match and the dialog tests use.
#pragma once
#include <string>

#include "platform/geometry.h"

class BoardLayer;

namespace match_env {

// Returns the writable folder made for the test (under /tmp, named by prefix).
std::string open(const char* prefix, bool pictures);
void close(const std::string& dir);

// Builds the match scene for the current settings, runs it and draws its
// first frame; null (and a failure) if the scene has no layer.
BoardLayer* runMatch();

void frames(int n);
void tapAt(bg::Vec2 design);
void backKey();
// Saves the screen as <BG_TEST_OUT>/<folder>/<name>.png.
void screenshot(const std::string& folder, const std::string& name);
// The same screen drawn again at 1600 x 960 (the 2x pictures), as
// <BG_TEST_OUT>/<folder>-1600x960/<name>.png; the test goes on at 800 x 480.
void screenshotAt2x(const std::string& folder, const std::string& name);

}  // namespace match_env
