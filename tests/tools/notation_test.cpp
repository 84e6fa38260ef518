#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backgammon-cli/notation.h"

namespace {

struct Case {
  const char* name;
  bool firstSide;
  std::vector<TurnStep> steps;
  const char* text;
};

const Case kCases[] = {
    {"first side, counted from its side", true, {{1, 3, 0}, {12, 1, 0}}, "24/21 13/12"},
    {"second side uses cell numbers", false, {{24, 3, 0}, {13, 1, 0}}, "24/21 13/12"},
    {"entering and hitting", true, {{0, 3, 1}}, "bar/22*"},
    {"second side enters", false, {{25, 4, 0}}, "bar/21"},
    {"bearing off, first side", true, {{19, 6, 0}, {24, 1, 0}}, "6/off 1/off"},
    {"bearing off, second side with a larger die", false, {{3, 5, 0}}, "3/off"},
    {"one checker's hops joined", true, {{1, 6, 0}, {7, 5, 0}}, "24/13"},
    {"a hit on the way stays visible", true, {{1, 6, 1}, {7, 5, 0}}, "24/18*/13"},
    {"equal moves counted", false, {{13, 4, 0}, {13, 4, 0}, {6, 4, 0}, {6, 4, 0}}, "13/9(2) 6/2(2)"},
    {"higher points first", false, {{6, 1, 0}, {8, 3, 0}}, "8/5 6/5"},
    {"nothing played", true, {}, ""},
};

TEST(Notation, PlaysFromTheMoversSide) {
  for (const Case& c : kCases) {
    EXPECT_EQ(c.text, play_notation(c.steps.data(), static_cast<int>(c.steps.size()), c.firstSide)) << c.name;
  }
}

TEST(Notation, ListsHigherPointsFirst) {
  std::vector<std::string> plays = {"6/5 6/3", "24/23 8/5", "13/9(2)", "24/23 24/21", "13/9 13/5", "bar/20"};
  std::sort(plays.begin(), plays.end(), play_before);
  const std::vector<std::string> expected = {"bar/20", "24/23 24/21", "24/23 8/5", "13/9(2)", "13/9 13/5", "6/5 6/3"};
  EXPECT_EQ(expected, plays);
}

}  // namespace
