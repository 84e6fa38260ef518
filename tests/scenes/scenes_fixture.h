// What the front-end tests stand on: the match tests' environment (a private
// writable folder, fresh settings, an off-screen director, recorded host
// calls), a host whose consent process ends when the test says, the scene
// routes, and helpers to reach the running scene and its calls.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/geometry.h"

class TitleLayer;
class SelectLayer;
class LogoLayer;

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual bool pictures() const { return false; }

  // Builds the named scene through its route and runs it (one frame drawn).
  void run(const char* route);
  // The name of the running scene ("title", "setup", ...).
  std::string scene() const;
  TitleLayer* title() const;
  SelectLayer* setup() const;
  LogoLayer* splash() const;

  void ticks(int n) const;  // n timer ticks of 0.1 s
  void tap(bg::Vec2 design) const;
  void back() const;
  // Host calls by method name since the last clear, and the string argument of each.
  int calls(const std::string& method) const;
  std::vector<std::string> toasts() const;
  void clearCalls() const;
  // Queues a 16-byte host message.
  void message(std::vector<int> bytes) const;
  std::string saveFile() const;

  std::string dir_;
  bool consentEnded_ = true;
  bool consentOn_ = false;
};
